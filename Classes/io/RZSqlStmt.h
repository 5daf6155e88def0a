// A prepared query that stands on one row of its result. Columns count from 0.
#pragma once

#include <cstdint>
#include <string>

struct sqlite3_stmt;

namespace rzio {

class RZSqlStmt {
public:
    // Takes the statement over.
    explicit RZSqlStmt(sqlite3_stmt* stmt) : m_stmt(stmt) {}
    RZSqlStmt(const RZSqlStmt&) = delete;
    RZSqlStmt& operator=(const RZSqlStmt&) = delete;
    ~RZSqlStmt() { finalize(); }

    void finalize();
    // 0 when another row is ready, -1 after the last.
    int nextRow();

    int readInt(int column) const;
    int64_t readInt64(int column) const;
    double readDouble(int column) const;
    // Empty for NULL.
    std::string readText(int column) const;
    // Valid until the next row.
    const void* readBlob(int column) const;

private:
    sqlite3_stmt* m_stmt;
};

}  // namespace rzio
