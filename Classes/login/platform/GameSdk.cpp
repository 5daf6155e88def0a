#include "login/platform/GameSdk.h"

#include "login/LoginControl.h"
#include "login/http/JsonObject.h"
#include "login/platform/AccountService.h"
#include "login/platform/KQSdk.h"
#include "login/platform/KQSdkCallback.h"
#include "login/record/PartInfo.h"
#include "model/Model.h"
#include "model/player/GMPlayer.h"
#include "stage/base/Log.h"

namespace {

constexpr stage::Vec2 kFloatButtonPosition{100, 100};
constexpr size_t kMaxRoleReportSize = 2048;

AccountService& service() {
    return AccountService::getInstance();
}

}  // namespace

void GameSdk::init() {
    if (KQSdk::s_inited) {
        if (LoginControl* control = LoginControl::getControl()) control->sdkNotify(kSdkNotifyInit, 0, nullptr);
        return;
    }
    service().setLogLevel(KQSdk::s_loglevel);
    service().setOrientation(KQSdk::s_orientation);
    service().setLogoutCallback(KQSdkCallback::logout_callback);
    service().setExitCallback(KQSdkCallback::exit_callback);
    requestInit();
}

void GameSdk::requestInit() {
    service().initSDK(KQSdk::s_debugMode, KQSdk::s_loglevel, KQSdk::s_cpid, KQSdk::s_gameid, KQSdk::s_serverid,
                      KQSdk::s_servername, true, KQSdk::s_enableLogout, KQSdkCallback::init_callback);
}

void GameSdk::destroy() {
    stage::log("GameSdk::destroy");
}

void GameSdk::login() {
    service().login(KQSdkCallback::login_callback);
}

void GameSdk::logout() {
    service().logout();
}

std::string GameSdk::getSdkAccountId() {
    return service().getSid();
}

void GameSdk::openUrl(const std::string& url) {
    stage::log("GameSdk::openUrl:%s", url.c_str());
    service().openUrl(url);
}

void GameSdk::showFloatBtn() {
    service().showFloatButton(kFloatButtonPosition, true);
}

void GameSdk::hideFloatBtn() {
    service().showFloatButton(kFloatButtonPosition, false);
}

void GameSdk::submitLoginGameRole() {
    const GMPlayer* player = Model::getModel()->getPlayer();
    const PartInfo* part = PartInfo::getSelectPart();
    if (!player || !part) return;

    JsonObject role;
    role.put("roleId", player->getUserId()).put("roleName", player->getName()).put("roleLevel", player->getPlayerLv());
    role.put("zoneId", part->getPartID()).put("zoneName", part->getPartName());
    const std::string report = role.finish().substr(0, kMaxRoleReportSize);
    stage::log("[%s][%d], %s", __func__, __LINE__, report.c_str());
    service().submitExtendData("loginGameRole", report);
}
