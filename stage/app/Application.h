// The program's life cycle and its main loop. A game derives from it.
#pragma once

#include "stage/app/WindowOptions.h"

namespace stage {

class Application {
public:
    virtual ~Application() = default;

    // launch(), runLoop() and terminate(); returns the program's exit code.
    int run(const WindowOptions& options);

    // The three steps apart, for a caller that steps the director by hand in between.
    bool launch(const WindowOptions& options);
    // Takes input and steps the director 60 times a second, until it ends or the window is closed.
    void runLoop();
    void terminate();

    // Runs the first scene; false gives up.
    virtual bool applicationDidFinishLaunching() = 0;
    // The window was minimised, or restored.
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // The scenes and the director are still there; they go right afterwards.
    virtual void applicationWillTerminate() {}
    // Every scene is gone.
    virtual void applicationDidTerminate() {}

private:
    void handleEvents();

    bool m_launched = false;
    bool m_inBackground = false;
};

}  // namespace stage
