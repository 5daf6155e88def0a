#include "io/RZSqlite.h"

#include "io/RZFileLocation.h"
#include "stage/base/Log.h"

#include <sqlite3.h>

namespace rzio {

namespace {

int bindValue(sqlite3_stmt* stmt, int index, const RZSqlValue::Variant& value) {
    if (const auto* integer = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(stmt, index, *integer);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(stmt, index, *real);
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

std::unique_ptr<RZSqlite> RZSqlite::openWritable(const std::string& name, const std::string& createSql) {
    auto db = std::make_unique<RZSqlite>();
    if (db->openDb(name.empty() ? name : RZFileLocation::getWriteablePath(name), createSql) < 0) return nullptr;
    return db;
}

int RZSqlite::openDb(const std::string& path, const std::string& createSql) {
    if (m_db) return 0;
    // A "file:" name is a URI, so that a caller can ask for a read-only file.
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
    if (sqlite3_open_v2(path.empty() ? ":memory:" : path.c_str(), &m_db, kFlags, nullptr) != SQLITE_OK) {
        stage::log("Error initializing DB");
        closeDb();
        return -1;
    }
    if (!createSql.empty() && createTable(createSql) != 0) {
        closeDb();
        return -1;
    }
    return 0;
}

void RZSqlite::closeDb() {
    // This form waits for queries that are still held, where the plain one would refuse and leak the handle.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

int RZSqlite::prepare(const std::string& sql, const RZSqlValues& values, sqlite3_stmt*& stmt) {
    if (!m_db) return SQLITE_MISUSE;
    int code = sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr);
    if (code != SQLITE_OK) return code;
    if (static_cast<size_t>(sqlite3_bind_parameter_count(stmt)) != values.size()) return SQLITE_RANGE;

    for (size_t i = 0; i < values.size() && code == SQLITE_OK; ++i) {
        code = bindValue(stmt, static_cast<int>(i) + 1, values[i].get());
    }
    return code;
}

int RZSqlite::execSql(const std::string& sql, const RZSqlValues& values) {
    sqlite3_stmt* stmt = nullptr;
    int code = prepare(sql, values, stmt);
    if (code == SQLITE_OK) code = sqlite3_step(stmt);
    return code | sqlite3_finalize(stmt);
}

int RZSqlite::change(const std::string& sql, const RZSqlValues& values, const char* failureMessage) {
    const int code = execSql(sql, values);
    if (code == SQLITE_OK || code == SQLITE_DONE) return 0;
    stage::log("%s", failureMessage);
    return -1;
}

int RZSqlite::updateData(const std::string& sql, const RZSqlValues& values) {
    return change(sql, values, "Error in UPDATE DATA");
}

int RZSqlite::createTable(const std::string& sql) {
    return change(sql, {}, "Error in CREATE TABLE");
}

int RZSqlite::deleteData(const std::string& sql, const RZSqlValues& values) {
    return change(sql, values, "Error in DELETE DATA");
}

std::unique_ptr<RZSqlStmt> RZSqlite::selectData(const std::string& sql, const RZSqlValues& values) {
    sqlite3_stmt* stmt = nullptr;
    const int code = prepare(sql, values, stmt);
    auto query = std::make_unique<RZSqlStmt>(stmt);
    if (code != SQLITE_OK) {
        stage::log("Error in SELECT DATA");
        return nullptr;
    }
    if (query->nextRow() != 0) return nullptr;
    return query;
}

}  // namespace rzio
