// The rules for account names and passwords, and the requests that they guard.
#include <algorithm>

#include "config/device/DeviceInfo.h"
#include "control/MainControl.h"
#include "login/LoginControl.h"
#include "login/platform/GameSdk.h"

namespace {

constexpr size_t kMinLength = 3;
constexpr size_t kMaxLength = 20;

bool isWordCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

}  // namespace

int LoginControl::checkAccount(const std::string& account) {
    if (account.size() < kMinLength || account.size() > kMaxLength) return kBadLength;
    return std::ranges::all_of(account, isWordCharacter) ? kCheckPassed : kBadCharacter;
}

int LoginControl::checkPassword(const std::string& password) {
    return checkAccount(password);
}

int LoginControl::checkAccountPassword(const std::string& account, const std::string& password) {
    if (const int fault = checkAccount(account)) return fault;
    const int fault = checkPassword(password);
    if (fault == kCheckPassed) return kCheckPassed;
    return fault == kBadLength ? kBadPasswordLength : kBadPasswordCharacter;
}

int LoginControl::loginAccount(const std::string& account, const std::string& password) {
    if (const int fault = checkAccountPassword(account, password)) return fault;
    return MainControl::loginAccount(account, password, MainControl::kLoginByAccount);
}

int LoginControl::registerAccount(const std::string& account, const std::string& password) {
    if (const int fault = checkAccountPassword(account, password)) return fault;
    return MainControl::registerAccount(account, password);
}

int LoginControl::bindAccount(const std::string& account, const std::string& password) {
    if (const int fault = checkAccountPassword(account, password)) return fault;
    return MainControl::bindAccount(account, password);
}

int LoginControl::autoLoginAccount() {
    return MainControl::loginAccount("", "", MainControl::kLoginAsStored);
}

int LoginControl::logoutAccount() {
    GameSdk::logout();
    return 0;
}

int LoginControl::getIsTourist() {
    return DeviceInfo::getDeviceInfo()->getIsTourist();
}

std::string LoginControl::getAccount() {
    return DeviceInfo::getDeviceInfo()->getAccount();
}
