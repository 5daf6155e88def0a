// The controller's life cycle, which is also that of the configuration and of the player's state.
#include "control/GameControl.h"

#include "config/ResPool.h"
#include "config/media/SoundRes.h"
#include "control/MainControl.h"
#include "framework/RZEngine.h"
#include "io/RZUtil.h"
#include "model/GameState.h"
#include "model/Model.h"
#include "model/settings/SoundManage.h"
#include "model/settings/UserInfo.h"
#include "ui/hall/LoadDataLayer.h"

// Sets up, runs and takes down the control of the game scene along with its server connection. The
// constructor connects, then init() loads the pools and, only if that worked, the state;
// buildScene() follows the same flag to start loading or show a prompt. Loading opens with
// enterPartServer(), and dataReceiveFinish() closes it by letting notifications through. From then
// on updateLogic() does the work of each frame, and also carries out a return to login.
GameControl* GameControl::sm_control = nullptr;

GameControl::GameControl() {
    MainControl::reConnectPartServer();
}

GameControl::~GameControl() {
    MainControl::disconnectPartServer();
}

void GameControl::init() {
    // An old control goes first: its destructor disconnects, and after the new constructor that
    // would drop the connection just made.
    if (sm_control) destroy();
    sm_control = new GameControl();
    sm_control->m_configLoaded = ResPool::init();
    if (sm_control->m_configLoaded) GameState::init();
}

int GameControl::destroy() {
    if (SoundManage* sound = SoundManage::getManage()) sound->stopBackGround();
    MainControl::setEnableNotify(false);
    // Screens use the pools until their destructors have run.
    if (sm_control) sm_control->takeDownScene();
    // The state goes before the pools, the reverse of init(), and even when a failed load meant
    // that it was never set up.
    GameState::destroy();
    ResPool::destroy();
    delete std::exchange(sm_control, nullptr);
    return 0;
}

void GameControl::takeDownScene() {
    closePrompts();
    clearEvent();
    // The records of the requests hold their senders, which go with the scene.
    m_unanswered.clear();
    m_answering.reset();
    destroyScene();
}

stage::Scene* GameControl::buildScene() {
    stage::Scene* scene = RZSceneControl::buildScene();
    if (m_configLoaded) {
        startLoading();
    } else {
        loadControlNotify(ControlNotify::kOk, "游戏数据异常，请重新登录", kPromptBadConfig, nullptr);
    }
    return scene;
}

void GameControl::startLoading() {
    addLayer(LoadDataLayer::create(), true, false);
    // Without a connection the pump reports nothing, and the player would wait for ever.
    if (Model::getModel()->getConnectId() == Model::kNoConnection) {
        showNetPrompt(kPromptNetException);
    } else {
        sendOfItsOwn([this] { enterPartServer(); });
    }
    listenModelUpdate();
}

void GameControl::updateLogic(float dt) {
    // The switch deletes this control, so the flag is cleared beforehand and the rest of the
    // update sits in the other branch.
    if (std::exchange(m_leaving, false)) {
        MainControl::switchToLoginScene();
    } else {
        RZSceneControl::updateLogic(dt);
        watchDayTurn();
        watchTimeAway();
    }
}

void GameControl::returnToLogin() {
    // Only marks the wish, so that callers may go on using the control until the next
    // updateLogic().
    m_leaving = true;
}

void GameControl::unloadRes() {
    RZSceneControl::unloadRes();
    engine::RZEngine::stopBackgroundMusic(false);
}

int GameControl::enterPartServer() {
    return request(kCmdEnterPartServer, MainControl::enterPartServer);
}

int GameControl::exitPartServer() {
    return MainControl::exitPartServer();
}

int GameControl::getPlayerInfo() {
    m_recordAskedAt = RZUtil::getSinceBootS();
    return request(kCmdGetPlayerInfo, MainControl::getPlayerInfo);
}

int GameControl::dataReceiveFinish() {
    resumeTutorial();
    m_dataLoaded = true;
    // Leaves its verdict in m_judgedEnd, which the next call takes and empties; the other way
    // round, that call would find nothing to tell.
    judgeRefusedEnd();
    tellIfResentEndUnheld();
    flushOverlay();
    MainControl::setEnableNotify(true);
    engine::RZEngine::stopBackgroundMusic(false);
    SoundManage::getManage()->playBackGround(SoundRes::kMusicHall);
    return 0;
}

void GameControl::setBgMusic(bool on) {
    UserInfo* settings = UserInfo::getInstance();
    // An unchanged setting returns here, so music already playing is not opened again.
    if (on == settings->getBgMusic()) return;
    settings->setBgMusic(on);
    SoundManage* sound = SoundManage::getManage();
    on ? sound->openBackGround() : sound->closeBackGround();
}

void GameControl::setEffectMusic(bool on) {
    UserInfo* settings = UserInfo::getInstance();
    if (on == settings->getEffectMusic()) return;
    settings->setEffectMusic(on);
    SoundManage* sound = SoundManage::getManage();
    on ? sound->openEffect() : sound->closeEffect();
}
