#include "login/LoginControl.h"

#include <map>

#include "config/device/DeviceInfo.h"
#include "control/MainControl.h"
#include "framework/RZEngine.h"
#include "framework/scene/RZSceneLayer.h"
#include "login/platform/GameSdk.h"
#include "login/record/SwVersionInfo.h"
#include "login/screen/HeroSelect.h"
#include "login/screen/LoadResourceLayer.h"
#include "login/screen/LoginLayer.h"
#include "login/screen/SelectServerLayer.h"
#include "model/ModelNotifyId.h"
#include "stage/app/Director.h"
#include "stage/base/Log.h"
#include "ui/common/MsgNotify.h"

namespace {

constexpr const char* kMusic = "music/main_music.mp3";

const std::map<uint32_t, LoginNotifyType> kNotifyTypes = {
    {kNotifyLoginResult, kLoginNotifyLogin},      {kNotifyRegisterResult, kLoginNotifyRegister},
    {kNotifyLogoutResult, kLoginNotifyLogout},    {kNotifyBindResult, kLoginNotifyBind},
    {kCmdEnterPartServer, kLoginNotifyEnterPart}, {kCmdExitPartServer, kLoginNotifyExitPart},
    {kCmdSelectHero, kLoginNotifySelectHero},     {kCmdPickName, kLoginNotifyPickName},
    {kCmdGetPickNameExp, kLoginNotifySampleName},
};

void leaveForResourceScene() {
    MainControl::disconnectPartServer();
    MainControl::switchToResScene();
}

}  // namespace

std::unique_ptr<LoginControl> LoginControl::sm_control;

void LoginControl::init() {
    sm_control = std::make_unique<LoginControl>();
}

void LoginControl::destroy() {
    sm_control.reset();
}

void LoginControl::exit() {
    stage::Director::getInstance()->end();
}

LoginControl::~LoginControl() {
    closePrompts();
    MainControl::exitPartServer();
}

stage::Scene* LoginControl::buildScene() {
    stage::Scene* scene = RZSceneControl::buildScene();
    listenModelUpdate();
    return scene;
}

void LoginControl::loadRes() {
    engine::RZEngine::preloadBackgroundMusic(kMusic);
    engine::RZEngine::playBackgroundMusic(kMusic, true);
}

void LoginControl::updateForCommand(uint32_t cmd, uint32_t result, const void* data) {
    if (const auto type = kNotifyTypes.find(cmd); type != kNotifyTypes.end()) {
        checkReentry(cmd, result);
        deliver(type->second, cmd, result, data);
    } else if (cmd == kNotifyNetException || cmd == kNotifyNetLost) {
        showNetPrompt(cmd);
    } else {
        stage::log("unknow commamdCode:%x\n", cmd);
    }
}

int LoginControl::sdkNotify(uint32_t code, int result, const char* data) {
    deliver(static_cast<int>(code), code, result, data);
    return 0;
}

void LoginControl::deliver(int type, uint32_t cmd, uint32_t result, const void* data) {
    if (!getSceneLayer()) return;
    const auto life = watchLife();
    for (int tag = 0; tag <= kLastScreenTag; ++tag) {
        // Held, because a screen may have itself replaced.
        const stage::RefPtr<stage::Node> screen = getSceneLayer()->getChildByTag(tag);
        if (auto* listener = dynamic_cast<LoginNotify*>(screen.get())) {
            listener->updateNotify(type, static_cast<int>(result), data);
            break;
        }
    }
    if (!life.expired()) afterNotify(cmd, result, data);
}

int LoginControl::afterNotify(uint32_t cmd, uint32_t result, const void* data) {
    if (result != 0) return 0;
    switch (cmd) {
        case kSdkNotifyInit: addLayer(LoadResourceLayer::create(true), true, false); break;
        case kSdkNotifyLogin:
            MainControl::loginAccount(GameSdk::getSdkAccountId(), "", MainControl::kLoginByPlatform);
            break;
        case kNotifyLoginResult: checkSoftwareVersion(); break;
        case kCmdEnterPartServer:
            // The server list takes a new player to the hero choice.
            if (data && *static_cast<const uint32_t*>(data) == 0) leaveForResourceScene();
            break;
        case kCmdPickName: leaveForResourceScene(); break;
        default: break;
    }
    return 0;
}

void LoginControl::checkSoftwareVersion() {
    const bool isOutdated = static_cast<int>(SwVersionInfo::getSoftwareVersion()) > getClientSwVersion();
    if (isOutdated && getSwVersionCode() == SwVersionInfo::kOptionalUpdate) {
        addLayer(MsgNotify::create(MsgNotify::kOptionalUpdate, "当前版本过低，是否更新？"), false, true);
    } else if (isOutdated && getSwVersionCode() == SwVersionInfo::kForcedUpdate) {
        addLayer(MsgNotify::create(MsgNotify::kForcedUpdate, "当前版本过低，点击确定更新！"), false, true);
    } else {
        switchToSelectServerLayer();
    }
}

int LoginControl::msgNotify(int button) {
    const bool isOptional = getSwVersionCode() == SwVersionInfo::kOptionalUpdate;
    const bool isForced = getSwVersionCode() == SwVersionInfo::kForcedUpdate;
    if (button == kButtonOk && (isOptional || isForced)) {
        GameSdk::openUrl(SwVersionInfo::getUpdateAddress());
    } else if (button == kButtonCancel && isOptional) {
        switchToSelectServerLayer();
    }
    return 0;
}

void LoginControl::switchToLoadResourceLayer() {
    addLayer(LoadResourceLayer::create(false), true, false);
}

void LoginControl::switchToSelectServerLayer() {
    showAlone(SelectServerLayer::create());
}

void LoginControl::switchToHeroSelectLayer() {
    showAlone(HeroSelect::create());
}

void LoginControl::switchToLoginLayer() {
    addLayer(LoginLayer::create(), false, false);
}

void LoginControl::showAlone(RZDrawLayer* screen) {
    removeAllLayers();
    addLayer(screen, true, false);
}
