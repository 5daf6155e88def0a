// The controller of the resource scene. It keeps the configuration database and the resource server's connection open
// for its one screen, ResUpdateLayer, which carries out the update.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/scene/RZSceneControl.h"

class ResControl : public RZSceneControl {
public:
    static void init();
    static void destroy();
    static ResControl* getControl() { return sm_control.get(); }

    ResControl();
    ~ResControl() override;

    stage::Scene* buildScene() override;
    void loadRes() override {}
    void updateForCommand(uint32_t cmd, uint32_t result, const void* data) override;
    void updateLogic(float dt) override;

    // Without a connection or a database, the screen hears at once that it has failed.
    void getResList();
    void getFileList();
    void getResItem(const std::vector<uint32_t>& ids);
    void getFileItem(uint32_t index, const std::string& name);
    void setImageVersion(uint32_t version);

    // After a failure: hang up, and later start over on a new connection.
    void disconnect();
    void retry();

    // On to the game, or back to the login. The scene ends with the next turn of its loop, never under its caller.
    void switchControl();
    void giveUp();

private:
    static std::unique_ptr<ResControl> sm_control;

    bool m_isConnected = false;
    void (*m_pendingSwitch)() = nullptr;
};
