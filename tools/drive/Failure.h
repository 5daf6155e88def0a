#pragma once

#include <stdexcept>

namespace drive {

// A step that cannot be understood or carried out. It is thrown only between frames, never through the game.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

// A line of the control channel that the server has answered with an error.
struct Refusal : Failure {
    using Failure::Failure;
};

}  // namespace drive
