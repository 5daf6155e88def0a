#include "login/platform/AccountService.h"

#include "config/device/DeviceInfo.h"
#include "config/device/LaunchSettings.h"
#include "stage/app/MainThread.h"
#include "stage/base/Log.h"

namespace {

// The screens ask from inside their `init`, and must be on the scene before they hear the answer.
void answerLater(AccountService::Callback callback, const char* message) {
    if (callback) stage::MainThread::post([=] { callback(AccountService::kSuccess, message); });
}

// FNV-1a: unlike std::hash it is the same in every build, so a device keeps its account.
uint32_t fingerprint(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
    return hash;
}

std::string sessionIdOfSettings() {
    const std::string& account = LaunchSettings::current().account;
    if (!account.empty()) return account;
    return stage::format("guest_%08x", fingerprint(DeviceInfo::getDeviceInfo()->getMacAddress()));
}

}  // namespace

AccountService& AccountService::getInstance() {
    static AccountService service;
    return service;
}

void AccountService::initSDK(bool /*debugMode*/, int /*logLevel*/, int /*developerId*/, int /*gameId*/,
                             int /*serverId*/, const std::string& /*serverName*/, bool /*showsOwnInterface*/,
                             bool /*enableLogout*/, Callback callback) {
    ++m_record.initRequests;
    answerLater(callback, "ready");
}

void AccountService::login(Callback callback) {
    m_sessionId = sessionIdOfSettings();
    answerLater(callback, "logged in");
}

void AccountService::logout() {
    m_sessionId.clear();
    answerLater(m_logoutCallback, "logged out");
}

void AccountService::showFloatButton(const stage::Vec2& position, bool shown) {
    m_record.floatButton = shown ? std::optional(position) : std::nullopt;
}
