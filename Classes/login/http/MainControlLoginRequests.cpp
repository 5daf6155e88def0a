// The four requests of the login server: each is a GET with a JSON document as its only parameter.
#include "config/device/DeviceInfo.h"
#include "control/MainControl.h"
#include "framework/http/RZHttpClient.h"
#include "login/http/JsonObject.h"
#include "login/http/UrlText.h"

namespace {

struct Credentials {
    int userType = DeviceInfo::kAccountWithPassword;
    std::string account;
    std::string password;
};

DeviceInfo& device() {
    return *DeviceInfo::getDeviceInfo();
}

void rememberAccount(const std::string& account, const std::string& password) {
    device().setIsTourist(0);
    device().setAccount(account);
    device().setPassword(password);
}

Credentials credentialsFor(int mode, const std::string& account, const std::string& password) {
    switch (mode) {
        case MainControl::kLoginByAccount: return {DeviceInfo::kAccountWithPassword, account, password};
        case MainControl::kLoginAsStored:
            if (device().getIsTourist()) return {device().getIsTourist(), device().getMacAddress(), ""};
            return {DeviceInfo::kAccountWithPassword, device().getAccount(), device().getPassword()};
        case MainControl::kLoginByPlatform: return {DeviceInfo::kAccountOfPlatform, account, ""};
        default: return {};
    }
}

// A login's reply names its account, and the parameter its kind.
int send(MainControl::HttpType type, const char* path, JsonObject& document, int userType = 0) {
    RZHttpParam param;
    param.setType(type);
    param.setIntParam(static_cast<uint32_t>(userType));
    param.setAddress(device().getLoginServerAddress() + path + escapeForUrl(document.finish()));
    RZHttpClient::getRZHttpClient()->loginRequest(param);
    return 0;
}

}  // namespace

int MainControl::loginAccount(const std::string& account, const std::string& password, int mode) {
    destroyLoginInfo();
    if (mode == kLoginByAccount) rememberAccount(account, password);
    const Credentials user = credentialsFor(mode, account, password);

    JsonObject document;
    document.put("uType", user.userType).put("acc", user.account).put("pwd", user.password);
    document.put("swV", device().getSoftwareVersion()).put("resV", device().getClientResVersion());
    return send(kHttpLogin, "/login?code=", document, user.userType);
}

int MainControl::registerAccount(const std::string& account, const std::string& password) {
    return send(kHttpRegister, "/register?code=", JsonObject().put("acc", account).put("pwd", password));
}

int MainControl::logoutAccount() {
    device().setIsTourist(1);
    device().setPassword("");
    return send(kHttpLogout, "/logout?code=", JsonObject().put("token", device().getClientID()));
}

int MainControl::bindAccount(const std::string& account, const std::string& password) {
    rememberAccount(account, password);
    JsonObject document;
    document.put("token", device().getClientID()).put("acc", account).put("pwd", password);
    return send(kHttpBind, "/bind?code=", document);
}
