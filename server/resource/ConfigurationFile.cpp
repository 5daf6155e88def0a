#include "server/resource/ConfigurationFile.h"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "config/database/Tables.h"

namespace server {
namespace {

constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr size_t kHeaderSize = 100;
// The file format versions at these offsets are 2 for a database in WAL mode.
constexpr size_t kWriteVersion = 18;
constexpr char kWalVersion = 2;

std::optional<std::string> headerFault(const std::string& path) {
    std::array<char, kHeaderSize> header{};
    std::ifstream file(path, std::ios::binary);
    if (!file) return "cannot be read";
    file.read(header.data(), header.size());
    if (file.gcount() < static_cast<std::streamsize>(header.size()) ||
        std::string_view(header.data(), kMagic.size()) != kMagic) {
        return "is not a SQLite database";
    }
    // Even a reader of such a file leaves a -wal and a -shm file beside it.
    if (header[kWriteVersion] == kWalVersion) return "is in WAL mode (set its journal_mode to DELETE)";
    return std::nullopt;
}

std::string columnsOf(const tables::Table& table) {
    std::string columns;
    for (const tables::Field& field : table.fields) {
        for (const std::string& column : field.columns) columns += (columns.empty() ? "" : ", ") + column;
    }
    return columns;
}

// Asks for every column that the game reads, so that SQLite names the first one that is missing.
std::optional<std::string> tableFault(sqlite3* database) {
    for (const tables::Table* table : tables::all()) {
        sqlite3_stmt* statement = nullptr;
        const std::string query = "SELECT " + columnsOf(*table) + " FROM " + table->name;
        const bool isThere = sqlite3_prepare_v2(database, query.c_str(), -1, &statement, nullptr) == SQLITE_OK;
        const std::string error = sqlite3_errmsg(database);
        sqlite3_finalize(statement);
        if (!isThere) return "is not a configuration database (" + error + ")";
    }
    return std::nullopt;
}

}  // namespace

std::string readOnlyUri(const std::string& path) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    // An absolute path needs the empty host, lest its first folder be taken for one.
    std::string uri = path.starts_with('/') ? "file://" : "file:";
    for (char c : path) {
        if (c == '?' || c == '#' || c == '%') {
            uri += {'%', kDigits[static_cast<unsigned char>(c) >> 4], kDigits[c & 0xF]};
        } else {
            uri += c;
        }
    }
    // Immutable: a reader of a file since turned to WAL mode would leave a -wal and a -shm file beside it.
    return uri + "?mode=ro&immutable=1";
}

std::optional<std::string> configurationFault(const std::string& path) {
    if (auto fault = headerFault(path)) return fault;

    sqlite3* database = nullptr;
    const bool isOpen = sqlite3_open_v2(readOnlyUri(path).c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                        nullptr) == SQLITE_OK;
    std::optional<std::string> fault =
        isOpen ? tableFault(database) : "cannot be opened (" + std::string(sqlite3_errmsg(database)) + ")";
    sqlite3_close(database);
    return fault;
}

QuietLog::QuietLog()
    : m_thread(std::this_thread::get_id()),
      m_previous(stage::setLogSink([this](const std::string& line) { passOn(line); })) {}

void QuietLog::passOn(const std::string& line) const {
    if (std::this_thread::get_id() == m_thread) return;
    if (m_previous) {
        m_previous(line);
    } else {
        std::puts(line.c_str());
        std::fflush(stdout);
    }
}

}  // namespace server
