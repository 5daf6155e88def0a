// The pools and managers that hold a player's state while the game scene runs.
#pragma once

class GameState {
public:
    GameState() = delete;

    // The configuration must be loaded, and stay so until after destroy().
    static void init();
    static void destroy();
};
