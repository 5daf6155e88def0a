#pragma once

#include <stdexcept>

namespace drive {

// A step that cannot be understood or carried out. It is thrown only between frames, never through the game.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace drive
