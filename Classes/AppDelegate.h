#pragma once

#include "stage/app/Application.h"

// Ties the game to the life cycle of the program.
class AppDelegate : public stage::Application {
public:
    static constexpr const char* kViewName = "My Game";

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillTerminate() override;
};
