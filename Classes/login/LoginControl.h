// The controller of the login scene. It hands each result to the screen on show and then moves the login on: platform
// login, login server, version check, zone, first hero, resource scene. The screens reach the servers only through it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/scene/RZSceneControl.h"
#include "stage/base/RefPtr.h"

class ControlNotify;

// What a login screen hears in `updateNotify`, besides the platform's SdkNotifyCode.
enum LoginNotifyType : int {
    kLoginNotifyLogin = 1,
    kLoginNotifyRegister = 2,
    kLoginNotifyLogout = 3,
    kLoginNotifyBind = 4,
    kLoginNotifyEnterPart = 5,  // The data is a uint32_t, nonzero for a new player.
    kLoginNotifyExitPart = 6,
    kLoginNotifySelectHero = 7,
    kLoginNotifyPickName = 8,
    kLoginNotifySampleName = 9,
};

class LoginControl : public RZSceneControl {
public:
    // Of the screens on show, the one with the lowest tag hears the results.
    enum ScreenTag : int {
        kTagStartScreen = 0,
        kTagAccountScreen = 1,
        kTagHeroSelect = 2,
        kTagServerList = 3,
        kLastScreenTag = 4,
    };
    enum CheckResult : int {
        kCheckPassed = 0,
        kRequestFailed = 1,
        kBadLength = 2,
        kBadCharacter = 3,
        kBadPasswordLength = 4,
        kBadPasswordCharacter = 5,
    };
    enum BoxButton : int { kButtonCancel = 0, kButtonOk = 1 };

    static void init();
    static void destroy();
    static LoginControl* getControl() { return sm_control.get(); }
    static void exit();

    ~LoginControl() override;

    stage::Scene* buildScene() override;
    void loadRes() override;

    // These three may end the scene, and the controller with it.
    void updateForCommand(uint32_t cmd, uint32_t result, const void* data) override;
    int sdkNotify(uint32_t code, int result, const char* data);
    int afterNotify(uint32_t cmd, uint32_t result, const void* data);
    // The answer to the box that offers a new version of the program.
    int msgNotify(int button);

    // Leaves for the start screen of a new login scene, between two frames.
    void updateLogic(float dt) override;

    // The answer of the box that offers to retry a failed game connection: LoginControlConnection.cpp.
    int updateForControl(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data);

    void switchToLoadResourceLayer();
    void switchToSelectServerLayer();
    void switchToHeroSelectLayer();
    void switchToLoginLayer();

    // Accounts: LoginControlAccount.cpp. Each gives a CheckResult, and sends nothing when the check fails.
    static int loginAccount(const std::string& account, const std::string& password);
    static int registerAccount(const std::string& account, const std::string& password);
    static int bindAccount(const std::string& account, const std::string& password);
    static int autoLoginAccount();
    static int logoutAccount();
    static int checkAccount(const std::string& account);
    static int checkPassword(const std::string& password);
    static int checkAccountPassword(const std::string& account, const std::string& password);
    static int getIsTourist();
    static std::string getAccount();

    // The login reply's lists and the zone: LoginControlZone.cpp. An index out of range gives "" or 0.
    static int getPartInfoCount();
    static std::string getPartInfoName(int index);
    static int getPartInfoStatus(int index);
    static int getNoticeCount();
    static std::string getNoticeTitle(int index);
    static std::string getNoticeContent(int index);
    static int getHeroCount();
    static std::string getHeroName(int index);
    static std::string getHeroDescription(int index);

    static int connectPartServer(int index);
    static void enterPartServer();
    static int disconnectPartServer();
    static void exitPartServer();
    // Sends nothing, and returns 1, when there is no such starting hero.
    static int commitPlayerInfo(int heroIndex, const std::string& nickname);
    static void getSampleName();

    static int connectResServer();
    static int disconnectResServer();
    static int getClientResVersion();
    static int getClientSwVersion();
    static int getResVersionCode();
    static int getSwVersionCode();
    // The resource scene and the update page do this work.
    static int updateResource() { return 0; }
    static int updateSoftware() { return 0; }

    static int testPostPlayerInfo();

private:
    void deliver(int type, uint32_t cmd, uint32_t result, const void* data);
    void checkSoftwareVersion();
    void showAlone(RZDrawLayer* screen);

    // The pump reports a broken connection on every frame: one box for each kind of failure, kNotifyNetException or
    // kNotifyNetLost, until it is answered.
    void showNetPrompt(uint32_t failure);
    void closePrompts();
    void reconnect();
    // A retry whose entry the server refuses has not got the player back in, so he is asked again.
    void checkReentry(uint32_t cmd, uint32_t result);

    // The prompts on screen, by the failure that asked.
    std::map<uint32_t, stage::RefPtr<ControlNotify>> m_netPromptShown;
    bool m_leaving = false;
    bool m_reentering = false;

    static std::unique_ptr<LoginControl> sm_control;
};
