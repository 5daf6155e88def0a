// Start-up, and the way from one scene to the next. A switch deletes the current scene control, which is often among
// its callers: they touch nothing of it afterwards.
#include "config/device/ConfigData.h"
#include "config/device/DeviceInfo.h"
#include "config/device/DeviceInit.h"
#include "control/GameControl.h"
#include "control/MainControl.h"
#include "framework/GameFont.h"
#include "framework/RZEngine.h"
#include "framework/http/RZHttpClient.h"
#include "login/LoginControl.h"
#include "login/platform/GameSdk.h"
#include "login/record/LoginNotice.h"
#include "login/record/OriginalHero.h"
#include "login/record/PartInfo.h"
#include "login/resource/ResControl.h"
#include "model/Model.h"
#include "model/settings/UserInfo.h"
#include "stage/app/Director.h"
#include "stage/text/Font.h"
#include "ui/common/DataWait.h"

using engine::RZEngine;

// Boots the program, shuts it down and holds the one scene control that is current. Each switch
// keeps the same order: destroyScene() takes the old control down, the next one's init() creates
// it, and showScene() records it and hands its scene to the director. This pointer is also what
// destroyScene() compares with the login and resource controls to pick the teardown; a control
// that is neither counts as the game's.
RZSceneControl* MainControl::sm_curSceneControl = nullptr;

void MainControl::init() {
    RZEngine::init();
    Model::init();
    UserInfo::init();
    DeviceInit::init();
    DeviceInfo::init();
    ConfigData::init();
    RZHttpClient::setLoginHttpCallback(loginCallback);
    RZHttpClient::setResHttpCallback(resCallback);
}

void MainControl::start() {
    stage::Font::setDefaultFile(kGameFont);
    RZEngine::setBackgroundMusicVolume(UserInfo::getInstance()->getBgMusic() ? 1.0f : 0.0f);
    RZEngine::setEffectsVolume(UserInfo::getInstance()->getEffectMusic() ? 1.0f : 0.0f);

    LoginControl::init();
    sm_curSceneControl = LoginControl::getControl();
    // No scene runs yet, so the director is started with this one; later ones go through
    // showScene() and replace the running scene.
    stage::Director::getInstance()->runWithScene(sm_curSceneControl->buildScene());
    GameSdk::init();
}

void MainControl::stop() {
    if (!Model::getModel()) return;
    destroyScene();
    disconnectPartServer();
    clearSendBuffer();
    clearRecBuffer();
    destroyLoginInfo();

    DataWait::destroy();
    ConfigData::destroy();
    DeviceInfo::destroy();
    UserInfo::destroy();
    Model::destroy();
    RZEngine::destroy();
}

void MainControl::destroyScene() {
    // Cleared before the teardown, so a call that comes back here meanwhile finds null and returns
    // instead of destroying the control twice.
    const RZSceneControl* control = std::exchange(sm_curSceneControl, nullptr);
    if (!control) return;
    if (control == LoginControl::getControl()) {
        LoginControl::destroy();
    } else if (control == ResControl::getControl()) {
        ResControl::destroy();
    } else {
        // The managers that the server's pushes write to go with the game scene.
        setEnableNotify(false);
        GameControl::destroy();
    }
}

void MainControl::destroyLoginInfo() {
    PartInfo::destroyPartInfo();
    LoginNotice::destroyNoticeInfo();
    OriginalHero::destroyHeroInfo();
}

void MainControl::showScene(RZSceneControl* control) {
    // Recorded before buildScene(), which for the game already adds layers and sends the first
    // request: code reached from there finds the new control as current.
    sm_curSceneControl = control;
    stage::Director::getInstance()->replaceScene(control->buildScene());
}

void MainControl::switchToLoginScene() {
    destroyScene();
    // Replies to the scene that has gone must not reach the login screens.
    disconnectPartServer();
    clearSendBuffer();
    clearRecBuffer();
    destroyLoginInfo();

    LoginControl::init();
    showScene(LoginControl::getControl());
    LoginControl::getControl()->switchToLoadResourceLayer();
}

void MainControl::switchToResScene() {
    destroyScene();
    ResControl::init();
    showScene(ResControl::getControl());
}

void MainControl::switchToGameScene() {
    // The login records stay, unlike in switchToLoginScene(): the game still reads the selected
    // part from them.
    destroyScene();
    GameControl::init();
    showScene(GameControl::getControl());
}
