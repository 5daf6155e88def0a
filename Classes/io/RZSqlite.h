// One SQLite database. Whatever comes from outside the program goes into a statement as a bound value, never as
// part of its text. Only the first statement of a text is run.
#pragma once

#include "io/RZSqlStmt.h"
#include "io/RZSqlValue.h"

#include <memory>
#include <string>

struct sqlite3;

namespace rzio {

class RZSqlite {
public:
    // Opens or creates the named database in the writable folder (in memory for an empty name); null on failure.
    static std::unique_ptr<RZSqlite> openWritable(const std::string& name, const std::string& createSql = {});

    RZSqlite() = default;
    RZSqlite(const RZSqlite&) = delete;
    RZSqlite& operator=(const RZSqlite&) = delete;
    ~RZSqlite() { closeDb(); }

    // 0 or -1. Creates a missing file; an empty path is a private database in memory.
    int openDb(const std::string& path, const std::string& createSql = {});
    void closeDb();

    // SQLite's codes of preparing, stepping once and finalizing, or-ed together.
    int execSql(const std::string& sql, const RZSqlValues& values = {});

    // 0 on success, -1 on failure.
    int updateData(const std::string& sql, const RZSqlValues& values = {});
    int createTable(const std::string& sql);
    int deleteData(const std::string& sql, const RZSqlValues& values = {});

    // The query on its first row; null for an error or when there is no row.
    std::unique_ptr<RZSqlStmt> selectData(const std::string& sql, const RZSqlValues& values = {});
    void releaseSelectData(std::unique_ptr<RZSqlStmt> stmt) { stmt.reset(); }

private:
    int prepare(const std::string& sql, const RZSqlValues& values, sqlite3_stmt*& stmt);
    int change(const std::string& sql, const RZSqlValues& values, const char* failureMessage);

    sqlite3* m_db = nullptr;
};

}  // namespace rzio
