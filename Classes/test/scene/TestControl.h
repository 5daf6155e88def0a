#pragma once

// A scene for trying the scene framework outside the game: every notification of the model replaces its layer.
#include "framework/scene/RZSceneControl.h"

class TestControl : public RZSceneControl {
public:
    static void init();
    static void destroy();
    static TestControl* getControl() { return sm_control.get(); }
    // Closes the application.
    static void exit();

    TestControl();

    stage::Scene* buildScene() override;
    void loadRes() override;
    void updateForCommand(uint32_t code, uint32_t result, const void* data) override;
    void nextLayer() {}

private:
    static std::unique_ptr<TestControl> sm_control;
};
