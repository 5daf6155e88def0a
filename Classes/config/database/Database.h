// A connection to one SQLite file that stays harmless when the file cannot be opened: statements then fail and
// queries find nothing. Every failure is logged with the file's name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "io/RZSqlite.h"

class Database {
public:
    using Values = rzio::RZSqlValues;
    using RowHandler = std::function<void(rzio::RZSqlStmt& row)>;

    struct Statement {
        std::string sql;
        Values values;
    };

    explicit Database(std::string path);

    // Numbers are stored as signed 32-bit values with the same bits.
    static int64_t stored(uint32_t number) { return static_cast<int32_t>(number); }

    bool run(const std::string& sql, const Values& values = {});
    // Both statements take effect or neither does, inside a transaction or outside.
    bool replace(const Statement& remove, const Statement& insert);
    void select(const Statement& query, const RowHandler& onRow);
    // Whether there was a row.
    bool selectFirst(const Statement& query, const RowHandler& onRow);

private:
    std::string m_path;
    rzio::RZSqlite m_connection;
    bool m_isOpen;
};
