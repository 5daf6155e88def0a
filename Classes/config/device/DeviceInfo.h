// What the device remembers between runs (the login, the versions of downloaded pictures and the won battles' ends
// still owed), and the client's identity. Setters change memory only; without a usable database the defaults stay and
// saves are lost.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "config/device/OwedBattleEnd.h"

class Database;

class DeviceInfo {
public:
    // The login request's user type, which the login server keeps apart: one name may be an account of each kind.
    enum AccountKind : int { kAccountWithPassword = 0, kAccountOfTourist = 1, kAccountOfPlatform = 2 };

    static void init();
    // Does nothing: the settings live as long as the process.
    static void destroy() {}
    static DeviceInfo* getDeviceInfo() { return sm_deviceInfo.get(); }

    ~DeviceInfo();

    void createTable();
    void deleteTable();
    void initLoginInfo();
    void initImageInfo();
    void addMissingColumns();
    void initOwedBattleEnds();
    void saveLoginInfo();
    void saveImageInfo();

    // The version at which one picture or bundle was downloaded; 0 when it never was. Stored at once.
    uint32_t getImageVersion(const std::string& name) const;
    void setImageVersion(const std::string& name, uint32_t version);

    uint32_t getImageVersion() const { return m_imageVersion; }
    void setImageVersion(uint32_t version) { m_imageVersion = version; }

    const std::string& getLoginServerAddress() const { return m_loginServerAddress; }
    void setLoginServerAddress(const std::string& address) { m_loginServerAddress = address; }
    const std::string& getResServerIp() const { return m_resServerIp; }
    void setResServerIp(const std::string& address) { m_resServerIp = address; }
    uint32_t getResServerPort() const { return m_resServerPort; }
    void setResServerPort(uint32_t port) { m_resServerPort = port; }

    uint32_t getClientResVersion() const { return m_clientResVersion; }
    void setClientResVersion(uint32_t version) { m_clientResVersion = version; }
    uint32_t getSoftwareVersion() const { return m_softwareVersion; }
    void setSoftwareVersion(uint32_t version) { m_softwareVersion = version; }
    const std::string& getVersionInfo() const { return m_versionInfo; }
    const std::string& getBuildDate() const { return m_buildDate; }
    const std::string& getBuildTime() const { return m_buildTime; }

    // 1 logs in with the device identifier, 0 with the account.
    int getIsTourist() const { return m_isTourist; }
    void setIsTourist(int isTourist) { m_isTourist = isTourist; }
    // The token of the last login reply.
    const std::string& getClientID() const { return m_clientId; }
    void setClientID(const std::string& clientId) { m_clientId = clientId; }
    const std::string& getAccount() const { return m_account; }
    void setAccount(const std::string& account) { m_account = account; }
    const std::string& getPassword() const { return m_password; }
    void setPassword(const std::string& password) { m_password = password; }
    // The kind of the account that the login server let in last, whose name is the account.
    int getAccountKind() const { return m_accountKind; }
    void setAccountKind(int kind) { m_accountKind = kind; }
    // The device identifier.
    const std::string& getMacAddress() const { return m_macAddress; }
    void setMacAddress(const std::string& address) { m_macAddress = address; }

    // Stored at once, replacing the winner's earlier one. Where the file cannot keep it, it lasts for the run.
    void oweBattleEnd(const OwedBattleEnd::Winner& winner, const OwedBattleEnd& end);
    OwedBattleEnd* findOwedBattleEnd(const OwedBattleEnd::Winner& winner);
    // Forgets the winner's end, and gives it.
    std::optional<OwedBattleEnd> settleBattleEnd(const OwedBattleEnd::Winner& winner);

private:
    static constexpr uint32_t kDefaultResServerPort = 9630;

    DeviceInfo();

    static std::unique_ptr<DeviceInfo> sm_deviceInfo;

    // Says once what the failed statements, which the database logs each, mean for the ends owed: the game goes on.
    void noteUnstoredBattleEnd();

    std::unique_ptr<Database> m_database;
    std::string m_loginServerAddress;
    std::string m_resServerIp;
    uint32_t m_resServerPort = kDefaultResServerPort;
    uint32_t m_clientResVersion = 1;
    uint32_t m_softwareVersion = 1;
    std::string m_versionInfo = "1.0.0";
    std::string m_buildDate;
    std::string m_buildTime;
    int m_isTourist = 1;
    std::string m_clientId;
    std::string m_account;
    std::string m_password;
    int m_accountKind = kAccountOfTourist;
    std::string m_macAddress;
    uint32_t m_imageVersion = 0;
    std::map<OwedBattleEnd::Winner, OwedBattleEnd> m_owedBattleEnds;
    bool m_isBattleEndUnstored = false;
};
