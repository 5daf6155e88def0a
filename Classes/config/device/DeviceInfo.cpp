#include "config/device/DeviceInfo.h"

#include "config/database/Database.h"
#include "config/device/DeviceInit.h"
#include "config/device/LaunchSettings.h"
#include "stage/base/Device.h"
#include "stage/base/Files.h"
#include "stage/base/Log.h"
#include "stage/base/SecureStorage.h"

using stage::SecureStorage;

namespace {

constexpr int kLoginRowId = 100;
constexpr int kImageRowId = 101;

// The numbers by which the log tells the two missing records apart.
constexpr int kNoLoginRecord = 138;
constexpr int kNoImageRecord = 161;

std::string deviceIdentifier() {
    const std::string id = stage::Device::getId();
    return id.empty() ? LaunchSettings::current().fallbackDeviceId : "r" + id + "1";
}

std::string hostOf(const std::string& url) {
    constexpr std::string_view kSchemeEnd = "://";
    const size_t scheme = url.find(kSchemeEnd);
    const size_t start = scheme == std::string::npos ? 0 : scheme + kSchemeEnd.size();
    return url.substr(start, url.find_first_of(":/", start) - start);
}

// Earlier versions stored the password in the clear.
std::string passwordFrom(const std::string& stored) {
    return SecureStorage::isProtected(stored) ? SecureStorage::reveal(stored).value_or("") : stored;
}

}  // namespace

std::unique_ptr<DeviceInfo> DeviceInfo::sm_deviceInfo;

void DeviceInfo::init() {
    sm_deviceInfo.reset(new DeviceInfo);
    sm_deviceInfo->createTable();
    sm_deviceInfo->initLoginInfo();
    sm_deviceInfo->initImageInfo();
}

DeviceInfo::DeviceInfo()
    : m_database(std::make_unique<Database>(stage::Files::writableFolder() + DeviceInit::getDeviceInfoName())),
      m_loginServerAddress(LaunchSettings::current().loginUrl),
      m_resServerIp(hostOf(m_loginServerAddress)),
      m_buildDate(__DATE__),
      m_buildTime(__TIME__),
      m_macAddress(deviceIdentifier()) {
    // Otherwise a replaced password would stay readable in the file's free space.
    m_database->selectFirst({"PRAGMA secure_delete = ON;"}, [](rzio::RZSqlStmt&) {});
}

DeviceInfo::~DeviceInfo() = default;

void DeviceInfo::createTable() {
    // In one transaction, so that the first start waits for the disk once rather than once for each table.
    m_database->run("BEGIN;");
    m_database->run(
        "CREATE TABLE IF NOT EXISTS LoginInfo(ID integer PRIMARY KEY, isTourist int, account text, password text);");
    m_database->run("CREATE TABLE IF NOT EXISTS ImageInfo(ID integer PRIMARY KEY, imageVersion int);");
    m_database->run("CREATE TABLE IF NOT EXISTS ImageVersion(name text, version int);");
    m_database->run("COMMIT;");
}

void DeviceInfo::deleteTable() {
    m_database->run("DROP TABLE LoginInfo;");
    m_database->run("DROP TABLE ImageInfo;");
    m_database->run("DROP TABLE ImageVersion;");
}

void DeviceInfo::initLoginInfo() {
    const bool found = m_database->selectFirst({"SELECT * FROM LoginInfo"}, [this](rzio::RZSqlStmt& row) {
        m_isTourist = row.readInt(1);
        m_account = row.readText(2);
        m_password = passwordFrom(row.readText(3));
    });
    if (!found) stage::log("[%s][%d], ERROR!", __func__, kNoLoginRecord);
}

void DeviceInfo::initImageInfo() {
    const bool found = m_database->selectFirst({"SELECT * FROM ImageInfo"}, [this](rzio::RZSqlStmt& row) {
        m_imageVersion = static_cast<uint32_t>(row.readInt(1));
    });
    if (!found) stage::log("[%s][%d], ERROR!", __func__, kNoImageRecord);
}

void DeviceInfo::saveLoginInfo() {
    // A password that cannot be protected is forgotten rather than stored as it is.
    const std::string password = SecureStorage::protect(m_password).value_or("");
    m_database->replace({"DELETE FROM LoginInfo WHERE ID = ?", {kLoginRowId}},
                        {"INSERT INTO LoginInfo VALUES(?, ?, ?, ?)", {kLoginRowId, m_isTourist, m_account, password}});
}

void DeviceInfo::saveImageInfo() {
    m_database->replace({"DELETE FROM ImageInfo WHERE ID = ?", {kImageRowId}},
                        {"INSERT INTO ImageInfo VALUES(?, ?)", {kImageRowId, Database::stored(m_imageVersion)}});
}

uint32_t DeviceInfo::getImageVersion(const std::string& name) const {
    uint32_t version = 0;
    m_database->selectFirst({"SELECT version FROM ImageVersion WHERE name = ?", {name}},
                            [&](rzio::RZSqlStmt& row) { version = static_cast<uint32_t>(row.readInt(0)); });
    return version;
}

void DeviceInfo::setImageVersion(const std::string& name, uint32_t version) {
    m_database->replace({"DELETE FROM ImageVersion WHERE name = ?", {name}},
                        {"INSERT INTO ImageVersion VALUES(?, ?)", {name, Database::stored(version)}});
}
