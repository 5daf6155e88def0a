/*
 * Passes the update screen's requests on to MainControl, and passes notifications to the scene's
 * layers. Requests that cannot be made come back as a failed notification, so the screen has one
 * path for errors. Leaving is deferred: switchControl and giveUp only store a function, which the
 * next updateLogic calls.
 */
#include "login/resource/ResControl.h"

#include "config/database/ResManage.h"
#include "config/device/DeviceInfo.h"
#include "config/player/ResCfg.h"
#include "control/MainControl.h"
#include "login/resource/ResUpdateLayer.h"

std::unique_ptr<ResControl> ResControl::sm_control;

void ResControl::init() {
    ResManage::init();
    sm_control = std::make_unique<ResControl>();
}

void ResControl::destroy() {
    // The control goes first, as its destructor hangs up and empties the buffers while the
    // database is still there.
    sm_control.reset();
    // Closing the database also undoes a transaction that is still open.
    ResManage::destroy(0);
}

ResControl::ResControl() : m_isConnected(MainControl::connectResServer() == 0) {}

ResControl::~ResControl() {
    disconnect();
}

stage::Scene* ResControl::buildScene() {
    stage::Scene* scene = RZSceneControl::buildScene();
    // The layer has to be in place before getResList, which may report a failure before it
    // returns.
    addLayer(ResUpdateLayer::create(), true, false);
    listenModelUpdate();
    getResList();
    return scene;
}

void ResControl::updateForCommand(uint32_t cmd, uint32_t result, const void* data) {
    for (RZDrawLayer* layer : snapshotLayers()) {
        // Layers that are no LoginNotify are passed over, and a listener that returns 1 keeps the
        // notification from those after it.
        auto* listener = dynamic_cast<LoginNotify*>(layer);
        if (listener && listener->updateNotify(static_cast<int>(cmd), static_cast<int>(result), data) == 1) return;
    }
}

void ResControl::updateLogic(float dt) {
    // A pending switch takes the place of the frame's usual update.
    if (m_pendingSwitch) {
        m_pendingSwitch();
    } else {
        RZSceneControl::updateLogic(dt);
    }
}

void ResControl::getResList() {
    ResManage* database = ResManage::getResManage();
    if (m_isConnected && database->isUsable()) {
        MainControl::getResList(database->getResCfg()->getResVersion());
    } else {
        const MainControl::IdList nothing;
        // The result 1 makes the screen fail before it looks at the empty list.
        updateForCommand(kCmdGetResList, 1, &nothing);
    }
}

void ResControl::getFileList() {
    MainControl::getFileList(DeviceInfo::getDeviceInfo()->getImageVersion());
}

void ResControl::getResItem(const std::vector<uint32_t>& ids) {
    MainControl::getResItem(ids);
}

void ResControl::getFileItem(uint32_t index, const std::string& name) {
    MainControl::resRequestData(MainControl::kHttpResFile, index, name);
}

void ResControl::setImageVersion(uint32_t version) {
    DeviceInfo::getDeviceInfo()->setImageVersion(version);
    DeviceInfo::getDeviceInfo()->saveImageInfo();
}

void ResControl::disconnect() {
    MainControl::disconnectResServer();
    m_isConnected = false;
    // Frames that are already here would be stored outside any transaction.
    MainControl::clearSendBuffer();
    MainControl::clearRecBuffer();
}

void ResControl::retry() {
    // A refused connection is not reported here: getResList sees the flag and notifies the screen.
    m_isConnected = MainControl::connectResServer() == 0;
    getResList();
}

void ResControl::switchControl() {
    m_pendingSwitch = MainControl::switchToGameScene;
}

void ResControl::giveUp() {
    m_pendingSwitch = MainControl::switchToLoginScene;
}
