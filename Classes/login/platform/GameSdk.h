// The game's side of the platform's account service. Answers arrive on a later frame, at KQSdkCallback.
#pragma once

#include <cstdint>
#include <string>

// The platform's events, as the login scene hears them: with result 0 or 1, and the service's message as the data.
enum SdkNotifyCode : uint32_t {
    kSdkNotifyInit = 31001,
    kSdkNotifyLogin = 31002,
    kSdkNotifyLogout = 31003,
};

class GameSdk {
public:
    GameSdk() = delete;

    static void init();
    // One attempt to start the service.
    static void requestInit();
    static void destroy();

    static void login();
    static void logout();
    // The session id, which the login server takes as the account.
    static std::string getSdkAccountId();

    static void openUrl(const std::string& url);
    static void showFloatBtn();
    static void hideFloatBtn();
    // Tells the platform which player has entered which zone.
    static void submitLoginGameRole();
};
