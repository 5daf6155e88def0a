// Stands in for a distribution platform's account service. It has no interface of its own: it logs in the account
// that the program was started with, answers on a later frame, and only records what else it is asked to do.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "stage/base/Geometry.h"

class AccountService {
public:
    using Callback = void (*)(int code, const char* message);

    enum Code : int {
        kSuccess = 0,
        kLoginClosed = -600,
        kMenuOpened = -700,
        kMenuClosed = -701,
        kExitConfirmed = -702,
    };

    struct Record {
        int logLevel = 0;
        int orientation = 0;
        int initRequests = 0;
        Callback exitCallback = nullptr;
        Callback floatMenuCallback = nullptr;
        // Where the floating menu button is, while it is shown.
        std::optional<stage::Vec2> floatButton;
        std::string openedUrl;
        std::map<std::string, std::string> extendedData;
    };

    static AccountService& getInstance();

    void setLogLevel(int level) { m_record.logLevel = level; }
    void setOrientation(int orientation) { m_record.orientation = orientation; }
    void setLogoutCallback(Callback callback) { m_logoutCallback = callback; }
    void setExitCallback(Callback callback) { m_record.exitCallback = callback; }
    void initSDK(bool debugMode, int logLevel, int developerId, int gameId, int serverId, const std::string& serverName,
                 bool showsOwnInterface, bool enableLogout, Callback callback);

    void login(Callback callback);
    void logout();
    // The same on every run with the same settings; empty while nobody is logged in.
    const std::string& getSid() const { return m_sessionId; }

    void createFloatButton(Callback callback) { m_record.floatMenuCallback = callback; }
    void showFloatButton(const stage::Vec2& position, bool shown);
    void openUrl(const std::string& url) { m_record.openedUrl = url; }
    void submitExtendData(const std::string& key, const std::string& data) { m_record.extendedData[key] = data; }

    const Record& getRecord() const { return m_record; }

private:
    Record m_record;
    Callback m_logoutCallback = nullptr;
    std::string m_sessionId;
};
