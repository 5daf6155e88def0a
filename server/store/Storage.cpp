#include "server/store/Storage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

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

constexpr mode_t kOthersAccess = S_IRWXG | S_IRWXO;

// Takes away what group and others may do with a file of ours: the server alone opens it, under its exclusive lock.
void narrow(int file) {
    struct stat status {};
    if (fstat(file, &status) == 0 && status.st_uid == geteuid() && (status.st_mode & kOthersAccess) != 0) {
        fchmod(file, status.st_mode & ~kOthersAccess & ALLPERMS);
    }
}

// The file holds password and token hashes, so only its owner may read it. SQLite gives the journal and WAL files that
// it creates the database's own mode; any that an earlier server left are narrowed as well.
void keepToOwner(const std::string& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const int creation = *suffix == '\0' ? O_CREAT : 0;
        const int file = ::open((path + suffix).c_str(), O_RDONLY | O_CLOEXEC | creation, S_IRUSR | S_IWUSR);
        if (file < 0) continue;
        narrow(file);
        close(file);
    }
}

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
    keepToOwner(path);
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
