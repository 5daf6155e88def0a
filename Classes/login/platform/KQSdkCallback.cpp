/*
 * Turns the answers of the account service into state in KQSdk and notices for the login scene.
 * Each callback logs its answer first; those for init, login and logout also pass it on through
 * report, while exit and the float menu stay out of the scene's sight. A failed init starts the
 * next attempt from here, up to a limit. The order of reporting and of changing KQSdk decides
 * which session state the scene finds when it is told.
 */
#include "login/platform/KQSdkCallback.h"

#include "login/LoginControl.h"
#include "login/platform/AccountService.h"
#include "login/platform/GameSdk.h"
#include "login/platform/KQSdk.h"
#include "stage/app/Director.h"
#include "stage/base/Log.h"

namespace {

constexpr int kMaxInitAttempts = 10;
constexpr stage::Vec2 kFloatButtonPosition{100, 30};

// Passing a null pointer for %s is undefined, so a missing message is logged as empty text.
const char* printable(const char* message) {
    return message ? message : "";
}

void logAnswer(const char* callback, int code, const char* message) {
    stage::log("received %s: code=%d, msg=%s", callback, code, printable(message));
}

// Without a login scene the notice is dropped. The scene gets only 0 or 1, not the service's own
// code.
void report(SdkNotifyCode event, int code, const char* message) {
    if (LoginControl* control = LoginControl::getControl()) {
        control->sdkNotify(event, code != AccountService::kSuccess, message);
    }
}

}  // namespace

void KQSdkCallback::init_callback(int code, const char* msg) {
    logAnswer(__func__, code, msg);
    report(kSdkNotifyInit, code, msg);
    if (code == AccountService::kSuccess) {
        KQSdk::s_inited = true;
        stage::log("init succeeded");
        return;
    }

    stage::log("Failed initing KQ game sdk, code=%d, msg=%s", code, printable(msg));
    // Counts failures from 0: the first nine each ask again, the tenth reaches 10 and gives up.
    if (++KQSdk::s_initRetryTimes >= kMaxInitAttempts) return;
    stage::log("retry initing sdk...");
    GameSdk::requestInit();
}

void KQSdkCallback::login_callback(int code, const char* msg) {
    logAnswer(__func__, code, msg);
    if (code == AccountService::kSuccess) {
        AccountService& service = AccountService::getInstance();
        KQSdk::s_logined = true;
        KQSdk::s_sid = service.getSid();
        service.createFloatButton(floatMenu_callback);
        service.showFloatButton(kFloatButtonPosition, true);
    } else if (code == AccountService::kLoginClosed) {
        stage::log("login UI exit, back to game UI");
    } else {
        stage::log("Failed login, code=%d, msg=%s", code, printable(msg));
    }
    // Comes last, so that on success the scene already finds the session id in place.
    report(kSdkNotifyLogin, code, msg);
}

void KQSdkCallback::logout_callback(int code, const char* msg) {
    logAnswer(__func__, code, msg);
    // Comes before the clearing, so during this notice the old session id is still there.
    report(kSdkNotifyLogout, code, msg);
    if (code == AccountService::kSuccess) {
        KQSdk::s_logined = false;
        KQSdk::s_sid.clear();
    } else {
        stage::log("unknown error: code=%d, msg=%s", code, printable(msg));
    }
}

void KQSdkCallback::exit_callback(int code, const char* msg) {
    logAnswer(__func__, code, msg);
    if (code == AccountService::kExitConfirmed) stage::Director::getInstance()->end();
}

void KQSdkCallback::floatMenu_callback(int code, const char* msg) {
    logAnswer(__func__, code, msg);
    if (code == AccountService::kMenuOpened) stage::log("user opened the SDK UI");
    if (code == AccountService::kMenuClosed) stage::log("user closed the SDK UI, backed to game UI");
}
