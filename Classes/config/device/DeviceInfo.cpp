/*
 * Keeps the login, the image versions and the owed battle ends in an SQLite file. init() builds
 * the single instance, has the tables created or widened, and only then loads them, because the
 * loads rely on the columns being there. Login and overall image version live in members that the
 * save methods write back, while the version of a named image is read from its table at each
 * request. Owed ends are changed in memory first and in the file second, so a failed write still
 * leaves them usable until the program stops.
 */
#include "config/device/DeviceInfo.h"

#include <functional>
#include <set>
#include <string_view>
#include <utility>

#include "config/database/Database.h"
#include "config/database/ResManage.h"
#include "config/device/DeviceInit.h"
#include "config/device/LaunchSettings.h"
#include "stage/base/Device.h"
#include "stage/base/Files.h"
#include "stage/base/Log.h"
#include "stage/base/SecureStorage.h"

using stage::SecureStorage;

namespace {

// The save methods delete and insert under these fixed ids, which keeps each table to one row of
// theirs. Loading does not ask for the id but takes the first row.
constexpr int kLoginRowId = 100;
constexpr int kImageRowId = 101;

// The numbers by which the log tells the two missing records apart.
constexpr int kNoLoginRecord = 138;
constexpr int kNoImageRecord = 161;

// The platform's id is wrapped, so that 5f becomes r5f1, while the fallback from the settings is
// returned as it is.
std::string deviceIdentifier() {
    const std::string id = stage::Device::getId();
    return id.empty() ? LaunchSettings::current().fallbackDeviceId : "r" + id + "1";
}

// Without a scheme the host starts at 0, and it ends before the next colon or slash: host:80/path
// gives host. If neither follows, npos - start is still longer than the text, and substr takes the
// rest.
std::string hostOf(const std::string& url) {
    constexpr std::string_view kSchemeEnd = "://";
    const size_t scheme = url.find(kSchemeEnd);
    const size_t start = scheme == std::string::npos ? 0 : scheme + kSchemeEnd.size();
    return url.substr(start, url.find_first_of(":/", start) - start);
}

struct Column {
    std::string_view name;
    std::string_view type;

    // Gives the form that both CREATE TABLE and ALTER TABLE take, such as "zone int".
    std::string definition() const { return std::string(name) + " " + std::string(type); }
};

// The owed ends' columns, in the order that the rows are read and written. Each after the first eight came later, and
// is added to a table that an earlier version made, its rows reading as of none.
constexpr Column kOwedEndColumns[] = {
    {"loginServer", "text"}, {"zone", "int"},        {"accountKind", "int"},  {"account", "text"}, {"battleId", "int"},
    {"stars", "int"},        {"dropIds", "text"},    {"dropAmounts", "text"}, {"storyId", "int"},  {"sectionId", "int"},
    {"starsBefore", "int"},  {"triesBefore", "int"}, {"dayBefore", "int"},    {"refused", "int"},
};

// One part for each column, in their order: "a, b, c".
template <class Part>
std::string owedEndList(Part part) {
    // The same walk yields the definitions, the names and the question marks, so the three cannot
    // differ in number or order. The conversion to std::string lets part return a string, a view
    // or a literal.
    std::string list;
    for (const Column& column : kOwedEndColumns) list += (list.empty() ? "" : ", ") + std::string(part(column));
    return list;
}

const std::string& owedEndNames() {
    static const std::string names = owedEndList([](const Column& column) { return column.name; });
    return names;
}

// The order has to match the four conditions in removalOf and the first four of kOwedEndColumns,
// since oweBattleEnd appends the remaining values behind these.
rzio::RZSqlValues valuesOf(const OwedBattleEnd::Winner& winner) {
    return {winner.loginServer, Database::stored(winner.zone), winner.accountKind, winner.account};
}

// The winner's row, by the key in the order of the table's columns.
Database::Statement removalOf(const OwedBattleEnd::Winner& winner) {
    return {"DELETE FROM OwedBattleEnd WHERE loginServer = ? AND zone = ? AND accountKind = ? AND account = ?",
            valuesOf(winner)};
}

// As the configuration's list columns are kept.
std::string listText(const std::vector<uint32_t>& numbers) {
    // initOwedBattleEnds reads this text back with getArrayList, so the two must keep to the same
    // format.
    std::string text;
    ResManage::getArrayString(numbers, text);
    return text;
}

// Earlier versions stored the password in the clear.
std::string passwordFrom(const std::string& stored) {
    // A protected text that cannot be revealed gives an empty password instead of passing the
    // protected form on as if it were one.
    return SecureStorage::isProtected(stored) ? SecureStorage::reveal(stored).value_or("") : stored;
}

}  // namespace

std::unique_ptr<DeviceInfo> DeviceInfo::sm_deviceInfo;

void DeviceInfo::init() {
    sm_deviceInfo.reset(new DeviceInfo);
    sm_deviceInfo->createTable();
    sm_deviceInfo->initLoginInfo();
    sm_deviceInfo->initImageInfo();
    sm_deviceInfo->initOwedBattleEnds();
}

// Members are initialised in the order of their declaration in the class, so m_loginServerAddress
// must be declared before m_resServerIp, which is cut from it. m_macAddress holds the result of
// deviceIdentifier(), and the build date and time are those of compiling this file.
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

// Defaulted here and not in the header, because deleting through the unique_ptr needs the complete
// type Database.
DeviceInfo::~DeviceInfo() = default;

void DeviceInfo::createTable() {
    // In one transaction, so that the first start waits for the disk once rather than once for each table.
    m_database->run("BEGIN;");
    m_database->run(
        "CREATE TABLE IF NOT EXISTS LoginInfo(ID integer PRIMARY KEY, isTourist int, account text, password text);");
    m_database->run("CREATE TABLE IF NOT EXISTS ImageInfo(ID integer PRIMARY KEY, imageVersion int);");
    m_database->run("CREATE TABLE IF NOT EXISTS ImageVersion(name text, version int);");
    // IF NOT EXISTS leaves an existing table as it is, even when it has fewer columns, hence the
    // call to addMissingColumns() before the commit.
    m_database->run("CREATE TABLE IF NOT EXISTS OwedBattleEnd(" +
                    owedEndList([](const Column& column) { return column.definition(); }) + ");");
    addMissingColumns();
    m_database->run("COMMIT;");
}

// By name, whichever version made the table; in its earlier rows an integer reads as 0 and a text as empty. A table
// that cannot be read is left alone.
void DeviceInfo::addMissingColumns() {
    // std::less<> lets contains() look up a string_view without building a string.
    std::set<std::string, std::less<>> present;
    m_database->select({"SELECT name FROM pragma_table_info('OwedBattleEnd')"},
                       [&](rzio::RZSqlStmt& row) { present.insert(row.readText(0)); });
    // With no names read, every column would seem to be absent and would be added.
    if (present.empty()) return;
    for (const Column& column : kOwedEndColumns) {
        const std::string_view fill = column.type == "int" ? " DEFAULT 0" : "";
        if (!present.contains(column.name)) {
            m_database->run("ALTER TABLE OwedBattleEnd ADD COLUMN " + column.definition() + std::string(fill) + ";");
        }
    }
}

// Only the file changes: what was loaded stays in the members, and createTable() has to run before
// the next save.
void DeviceInfo::deleteTable() {
    m_database->run("DROP TABLE LoginInfo;");
    m_database->run("DROP TABLE ImageInfo;");
    m_database->run("DROP TABLE ImageVersion;");
    m_database->run("DROP TABLE OwedBattleEnd;");
}

// The numbers follow the order in CREATE TABLE, with ID at 0. Without a row the members keep their
// values and the log gets a line, which also happens on a first start, when the tables are new and
// empty.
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

// A row that cannot be read is left out: the server holds the outcome of its battle either way.
void DeviceInfo::initOwedBattleEnds() {
    // The columns are selected by name, so the numbers below follow kOwedEndColumns whatever order
    // the file holds them in.
    m_database->select({"SELECT " + owedEndNames() + " FROM OwedBattleEnd"}, [this](rzio::RZSqlStmt& row) {
        const OwedBattleEnd::Winner winner{.loginServer = row.readText(0),
                                           .zone = static_cast<uint32_t>(row.readInt(1)),
                                           .accountKind = row.readInt(2),
                                           .account = row.readText(3)};
        // Columns 6 and 7 are left out because they are lists, parsed below. dayBefore is read as
        // 64 bits, which an SQLite int column can hold.
        OwedBattleEnd end{.battleId = static_cast<uint32_t>(row.readInt(4)),
                          .stars = static_cast<uint32_t>(row.readInt(5)),
                          .storyId = static_cast<uint32_t>(row.readInt(8)),
                          .sectionId = static_cast<uint32_t>(row.readInt(9)),
                          .starsBefore = static_cast<uint32_t>(row.readInt(10)),
                          .triesBefore = static_cast<uint32_t>(row.readInt(11)),
                          .dayBefore = row.readInt64(12),
                          .refused = row.readInt(13) != 0};
        // getArrayList reports success with 0. Ids and amounts must also be equally many: three
        // ids with two amounts leave the row out, though it stays in the table.
        if (ResManage::getArrayList(row.readText(6), end.dropIds) != 0 ||
            ResManage::getArrayList(row.readText(7), end.dropAmounts) != 0 ||
            end.dropIds.size() != end.dropAmounts.size()) {
            return;
        }
        // The table has no unique key, so if two rows name the same winner, the one read last
        // counts.
        m_owedBattleEnds[winner] = std::move(end);
    });
}

// Only the stored text is affected when protection fails; m_password stays, so the current run
// keeps the password.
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

// 0 stands both for a name without a row and for a stored version of 0.
uint32_t DeviceInfo::getImageVersion(const std::string& name) const {
    uint32_t version = 0;
    m_database->selectFirst({"SELECT version FROM ImageVersion WHERE name = ?", {name}},
                            [&](rzio::RZSqlStmt& row) { version = static_cast<uint32_t>(row.readInt(0)); });
    return version;
}

// The name is not a key in the table, so deleting first is what keeps it to one row for each name.
void DeviceInfo::setImageVersion(const std::string& name, uint32_t version) {
    m_database->replace({"DELETE FROM ImageVersion WHERE name = ?", {name}},
                        {"INSERT INTO ImageVersion VALUES(?, ?)", {name, Database::stored(version)}});
}

// A winner has at most one owed end, and a new one replaces the old in the map and in the file.
// The ten values added to the winner's four must follow kOwedEndColumns from battleId on, one for
// each question mark.
void DeviceInfo::oweBattleEnd(const OwedBattleEnd::Winner& winner, const OwedBattleEnd& end) {
    m_owedBattleEnds[winner] = end;
    rzio::RZSqlValues row = valuesOf(winner);
    row.insert(row.end(), {Database::stored(end.battleId), Database::stored(end.stars), listText(end.dropIds),
                           listText(end.dropAmounts), Database::stored(end.storyId), Database::stored(end.sectionId),
                           Database::stored(end.starsBefore), Database::stored(end.triesBefore), end.dayBefore,
                           end.refused ? 1 : 0});
    const bool isStored =
        m_database->replace(removalOf(winner), {"INSERT INTO OwedBattleEnd(" + owedEndNames() + ") VALUES(" +
                                                    owedEndList([](const Column&) { return "?"; }) + ")",
                                                row});
    if (!isStored) noteUnstoredBattleEnd();
}

// The pointer leads into the map and is valid until settleBattleEnd() takes the entry out. Changes
// made through it stay in memory; only oweBattleEnd() stores them.
OwedBattleEnd* DeviceInfo::findOwedBattleEnd(const OwedBattleEnd::Winner& winner) {
    const auto found = m_owedBattleEnds.find(winner);
    return found == m_owedBattleEnds.end() ? nullptr : &found->second;
}

// Takes the entry out of the map and hands it to the caller; without one, no statement is run. The
// entry counts as settled in this run even if the DELETE fails, but its row is then read again at
// the next start.
std::optional<OwedBattleEnd> DeviceInfo::settleBattleEnd(const OwedBattleEnd::Winner& winner) {
    auto settled = m_owedBattleEnds.extract(winner);
    if (!settled) return std::nullopt;
    const Database::Statement removal = removalOf(winner);
    if (!m_database->run(removal.sql, removal.values)) noteUnstoredBattleEnd();
    return std::move(settled.mapped());
}

// exchange returns the old flag while setting it, so the first failure is logged and later ones
// are silent.
void DeviceInfo::noteUnstoredBattleEnd() {
    if (std::exchange(m_isBattleEndUnstored, true)) return;
    stage::log("DeviceInfo: a won battle's end cannot be stored, so only this run can still send it");
}
