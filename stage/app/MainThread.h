// Hands work from any thread to the main one.
#pragma once

#include <functional>

namespace stage {

class MainThread {
public:
    // The task runs early in the next frame, in the order posted.
    static void post(std::function<void()> task);
    // For the director. Tasks posted meanwhile wait for the next call.
    static void runPosted();
    static void discardPosted();
};

}  // namespace stage
