/*
 * Uses the database wrapper as its callers do: open with a create statement, change rows through
 * bound values and read them back row by row. Changes return 0 or -1, and a select returns rows or
 * null.
 */
#include "io/RZFileLocation.h"
#include "io/RZSqlite.h"
#include "tests/support/TempFolders.h"

#include <gtest/gtest.h>

using namespace rzio;

namespace {

constexpr const char* kCreate = "create table if not exists T(id integer primary key, name text, rate real)";
constexpr const char* kInsert = "insert into T values(?, ?, ?)";

}  // namespace

TEST(Sqlite, KeepsBoundValuesInAFileOfTheWritableFolder) {
    const TempFolders folders;
    // Pasted into the statement, this text would end the string and drop the table; bound, it is
    // only a value.
    const std::string name = "O'Neil'); drop table T; --";
    {
        // The block closes the database, so the rows below must come from the file.
        const auto db = RZSqlite::openWritable("test.db", kCreate);
        EXPECT_EQ(db->updateData(kInsert, {1, name, 0.25f}), 0);
        EXPECT_EQ(db->updateData("insert into T(id) values(?)", {0xFFFFFFFFu}), 0);
    }
    EXPECT_TRUE(RZFileLocation::isFileExist("test.db", false));

    const auto db = RZSqlite::openWritable("test.db", kCreate);
    const auto rows = db->selectData("select * from T where id > ? order by id", {0});
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->readText(1), name);
    EXPECT_EQ(rows->readDouble(2), 0.25);
    // A select already stands on its first row, so one step leads to the second.
    ASSERT_EQ(rows->nextRow(), 0);
    // Stored as 4294967295, since a bound -1 would not pass id > 0. The cast undoes the signed
    // reading.
    EXPECT_EQ(static_cast<uint32_t>(rows->readInt(0)), 0xFFFFFFFFu);
    EXPECT_EQ(rows->readText(1), "");
    EXPECT_EQ(rows->nextRow(), -1);
}

TEST(Sqlite, ReportsEveryFailedChange) {
    EXPECT_EQ(RZSqlite::openWritable("", "create tabel T(id)"), nullptr);
    EXPECT_EQ(RZSqlite().updateData("BEGIN;"), -1);

    const auto db = RZSqlite::openWritable("", kCreate);
    // No rows and a missing table both give null, so a caller cannot tell them apart.
    EXPECT_EQ(db->selectData("select * from T"), nullptr);
    EXPECT_EQ(db->selectData("select * from Missing"), nullptr);
    ASSERT_EQ(db->updateData(kInsert, {1, "a", 0}), 0);
    EXPECT_EQ(db->updateData(kInsert, {1, "same key", 0}), -1);
    EXPECT_EQ(db->updateData(kInsert, {2, "one value short"}), -1);
    EXPECT_EQ(db->updateData("select * from T"), -1);
    EXPECT_EQ(db->deleteData("delete from Missing"), -1);
}

TEST(Sqlite, RunsOnlyTheFirstStatementOfAText) {
    const auto db = RZSqlite::openWritable("", kCreate);
    // 101 is SQLITE_DONE, the result of the first insert.
    EXPECT_EQ(db->execSql("insert into T(id) values(1); insert into T(id) values(2)"), 101);
    EXPECT_EQ(db->selectData("select count(*) from T")->readInt(0), 1);
}
