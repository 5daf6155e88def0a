#include "server/store/Storage.h"

#include <sqlite3.h>

#include "stage/base/Log.h"

namespace server {
namespace {

// The lock is exclusive because players are cached in memory: a second server on this file would overwrite them.
constexpr char kSchema[] = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS account(
        id INTEGER PRIMARY KEY,
        kind INTEGER NOT NULL,
        name TEXT NOT NULL,
        passwordHash TEXT NOT NULL,
        tokenHash TEXT UNIQUE,
        UNIQUE(kind, name));
    CREATE TABLE IF NOT EXISTS player(id INTEGER PRIMARY KEY, state TEXT NOT NULL);
)";

void bind(sqlite3_stmt* statement, int index, const Storage::Argument& argument) {
    if (const auto* text = std::get_if<std::string_view>(&argument)) {
        sqlite3_bind_text(statement, index, text->empty() ? "" : text->data(), static_cast<int>(text->size()),
                          SQLITE_STATIC);
    } else {
        sqlite3_bind_int64(statement, index, std::get<int64_t>(argument));
    }
}

Storage::Row readRow(sqlite3_stmt* statement) {
    Storage::Row row(sqlite3_column_count(statement));
    for (int column = 0; column < std::ssize(row); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        if (text) row[column].assign(text, sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

std::unique_ptr<Storage> Storage::open(const std::string& path) {
    std::unique_ptr<Storage> storage(new Storage);
    if (sqlite3_open(path.c_str(), &storage->m_handle) == SQLITE_OK &&
        sqlite3_exec(storage->m_handle, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK) {
        return storage;
    }
    const bool isTaken = sqlite3_errcode(storage->m_handle) == SQLITE_BUSY;
    stage::log("cannot use %s (%s); %s another folder with --data-dir", path.c_str(), sqlite3_errmsg(storage->m_handle),
               isTaken ? "stop the server that has it, or choose" : "choose");
    return nullptr;
}

Storage::~Storage() {
    sqlite3_close(m_handle);
}

bool Storage::run(const char* sql, std::initializer_list<Argument> arguments, std::vector<Row>* rows) {
    sqlite3_stmt* statement = nullptr;
    int status = sqlite3_prepare_v2(m_handle, sql, -1, &statement, nullptr);
    if (status == SQLITE_OK) {
        int index = 0;
        for (const Argument& argument : arguments) bind(statement, ++index, argument);
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            if (rows) rows->push_back(readRow(statement));
        }
    }
    if (status != SQLITE_DONE) stage::log("database: %s", sqlite3_errmsg(m_handle));
    sqlite3_finalize(statement);
    return status == SQLITE_DONE;
}

bool Storage::transaction(const std::function<bool()>& work) {
    if (!run("SAVEPOINT work")) return false;
    if (work() && run("RELEASE work")) return true;
    run("ROLLBACK TO work");
    run("RELEASE work");
    return false;
}

}  // namespace server
