// Changes a server's file as another program would, behind its back, while no server has it open.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

inline void runSql(const std::string& path, const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}
