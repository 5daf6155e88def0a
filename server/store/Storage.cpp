#include "server/store/Storage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "stage/base/Log.h"

namespace server {
namespace {

// The lock is exclusive because players are cached in memory: a second server on this file would overwrite them. It
// also keeps the WAL's index in memory, so no -shm file is needed.
constexpr char kLocking[] = "PRAGMA locking_mode = EXCLUSIVE";
// These write to the file, so an existing one is checked first.
constexpr char kJournal[] = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";

// The highest user id ever given, so that none is given twice: the rows of an account or a player may be gone. Files
// from before it get it at start.
constexpr char kIssuedIds[] = "CREATE TABLE IF NOT EXISTS issuedId(slot INTEGER PRIMARY KEY, id INTEGER NOT NULL)";

// A file left by a start that was killed while it was filled may hold some of them.
constexpr char kTables[] = R"(
    DROP TABLE IF EXISTS account;
    DROP TABLE IF EXISTS player;
    DROP TABLE IF EXISTS issuedId;
    CREATE TABLE account(
        id INTEGER PRIMARY KEY,
        kind INTEGER NOT NULL,
        name TEXT NOT NULL,
        passwordHash TEXT NOT NULL,
        tokenHash TEXT UNIQUE,
        UNIQUE(kind, name));
    CREATE TABLE player(id INTEGER PRIMARY KEY, state TEXT NOT NULL);
)";
// Where it is fresh, a lock taken before anything is written keeps a second server from filling it too.
constexpr char kFreshLock[] = "BEGIN EXCLUSIVE; COMMIT";

// Every column that the server reads, so that SQLite names the first one that a file lacks.
constexpr const char* kColumnQueries[] = {
    "SELECT id, kind, name, passwordHash, tokenHash FROM account",
    "SELECT id, state FROM player",
};

// The file and those that SQLite keeps beside it.
struct FileBeside {
    const char* suffix;
    // What it holds is kept, so one there that cannot be written stops the start.
    bool mustBeWritable;
    // SQLite would write it through a link put in its place, to wherever that leads. Under the exclusive lock the
    // WAL's index stays in memory, so the -shm file is never opened.
    bool refusesALink;
};
constexpr FileBeside kFilesBeside[] = {
    {"", true, false}, {"-journal", false, true}, {"-wal", true, true}, {"-shm", false, false}};

constexpr mode_t kOthersAccess = S_IRWXG | S_IRWXO;

// Takes away what group and others may do with a file of ours: the server alone opens it, under its exclusive lock.
void narrow(int file) {
    struct stat status {};
    if (fstat(file, &status) == 0 && status.st_uid == geteuid() && (status.st_mode & kOthersAccess) != 0) {
        fchmod(file, status.st_mode & ~kOthersAccess & ALLPERMS);
    }
}

// The file holds password and token hashes, so only its owner may read it. SQLite gives the journal and WAL files that
// it creates the database's own mode; any that an earlier server left are narrowed as well, but never the target of a
// link put in their place.
void keepToOwner(const std::string& path) {
    for (const FileBeside& beside : kFilesBeside) {
        const int flags = *beside.suffix == '\0' ? O_CREAT : O_NOFOLLOW;
        const int file = ::open((path + beside.suffix).c_str(), O_RDONLY | O_CLOEXEC | flags, S_IRUSR | S_IWUSR);
        if (file < 0) continue;
        narrow(file);
        close(file);
    }
}

bool canWrite(const std::string& path) {
    // Asks the kernel rather than reading the modes, which tell nothing of a read-only mount, nor of root.
    return faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK, AT_EACCESS) == 0;
}

bool isLink(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

bool holdsSomething(const std::string& path) {
    std::error_code error;
    return std::filesystem::file_size(path, error) > 0 && !error;
}

// So that a file put in place stays there after a crash of the system.
void syncFolder(const std::string& path) {
    const int folder = ::open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

void removeWithJournals(const std::string& path) {
    for (const FileBeside& beside : kFilesBeside) unlink((path + beside.suffix).c_str());
}

std::string errorIn(sqlite3* handle) {
    return sqlite3_errmsg(handle);
}

// The first text that the statement selects, without a word in the log; on an error, SQLite's message.
std::string firstText(sqlite3* handle, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string text;
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK) return errorIn(handle);
    const int status = sqlite3_step(statement);
    if (status == SQLITE_ROW) {
        const auto* column = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (column) text = column;
    } else if (status != SQLITE_DONE) {
        text = errorIn(handle);
    }
    sqlite3_finalize(statement);
    return text;
}

bool hasNoTables(sqlite3* handle) {
    return firstText(handle, "SELECT count(*) FROM sqlite_schema") == "0";
}

// What keeps an existing file from being used, in a few words.
std::optional<std::string> damageIn(sqlite3* handle) {
    if (hasNoTables(handle)) return "it is empty";
    // One fault suffices, and it may begin with a line that names the database.
    std::string check = firstText(handle, "PRAGMA quick_check(1)");
    if (check != "ok") return "it fails a quick check (" + check.substr(check.rfind('\n') + 1) + ")";
    for (const char* query : kColumnQueries) {
        sqlite3_stmt* statement = nullptr;
        const bool isThere = sqlite3_prepare_v2(handle, query, -1, &statement, nullptr) == SQLITE_OK;
        sqlite3_finalize(statement);
        if (!isThere) return "it lacks the server's tables (" + errorIn(handle) + ")";
    }
    // Every lookup of an account gives its id as a user id.
    const std::string badId = firstText(
        handle,
        "SELECT quote(id) FROM account WHERE typeof(id) != 'integer' OR id NOT BETWEEN 1 AND 4294967295 LIMIT 1");
    if (!badId.empty()) return "it holds an account whose id " + badId + " is no user id";
    return std::nullopt;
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

Storage::Storage(const std::string& path) : m_path(path), m_isNew(access(path.c_str(), F_OK) != 0) {}

std::unique_ptr<Storage> Storage::open(const std::string& path) {
    std::unique_ptr<Storage> storage(new Storage(path));
    if (auto fault = storage->openFault()) {
        stage::log("%s", fault->c_str());
        return nullptr;
    }
    return storage;
}

std::optional<std::string> Storage::openFault() {
    const std::string folder = std::filesystem::path(m_path).parent_path();
    if (!canWrite(folder)) {
        return unusable("the folder " + folder + " cannot be written", "make it writable");
    }
    for (const FileBeside& beside : kFilesBeside) {
        if (beside.refusesALink && isLink(m_path + beside.suffix)) {
            return unusable(std::string("its ") + beside.suffix + " file is a symbolic link",
                            "put the file itself in its place");
        }
    }
    // Its WAL holds the latest changes, which a fresh file would throw away.
    if (m_isNew && holdsSomething(m_path + "-wal")) {
        return unusable("it is missing beside its -wal file", "restore both from a copy");
    }
    if (m_isNew) {
        // It takes the file's name once filled, so the players would be stored wherever a link there leads.
        if (isLink(creationPath())) return unusable("its -new file is a symbolic link", "remove it");
        return openAt(creationPath());
    }
    for (const FileBeside& beside : kFilesBeside) {
        const std::string path = m_path + beside.suffix;
        if (beside.mustBeWritable && access(path.c_str(), F_OK) == 0 && !canWrite(path)) {
            return unusable(*beside.suffix ? std::string("its ") + beside.suffix + " file cannot be written"
                                           : "it cannot be written",
                            "make it writable");
        }
    }
    return openAt(m_path);
}

std::optional<std::string> Storage::openAt(const std::string& path) {
    keepToOwner(path);
    // Without the right to create, a file that went missing since is not made afresh.
    const int flags = SQLITE_OPEN_READWRITE | (m_isNew ? SQLITE_OPEN_CREATE : 0);
    std::optional<std::string> damage;
    if (sqlite3_open_v2(path.c_str(), &m_handle, flags, nullptr) == SQLITE_OK &&
        sqlite3_exec(m_handle, kLocking, nullptr, nullptr, nullptr) == SQLITE_OK) {
        if (m_isNew) {
            m_isCreating = sqlite3_exec(m_handle, kFreshLock, nullptr, nullptr, nullptr) == SQLITE_OK;
            if (m_isCreating) return std::nullopt;
        } else {
            damage = damageIn(m_handle);
            if (!damage && sqlite3_exec(m_handle, kJournal, nullptr, nullptr, nullptr) == SQLITE_OK &&
                sqlite3_exec(m_handle, kIssuedIds, nullptr, nullptr, nullptr) == SQLITE_OK) {
                return std::nullopt;
            }
        }
    }
    switch (sqlite3_errcode(m_handle)) {
        case SQLITE_BUSY: return unusable("another server has it", "stop that one");
        case SQLITE_NOTADB: return refusal("it is not a database (" + errorIn(m_handle) + ")");
    }
    if (damage) return refusal(*damage);
    return unusable("it cannot be opened (" + errorIn(m_handle) + ")", "");
}

Storage::~Storage() {
    sqlite3_close(m_handle);
    if (m_isCreating) removeWithJournals(creationPath());
}

std::optional<std::string> Storage::create(const std::function<bool()>& fill) {
    const auto make = [&] {
        if (sqlite3_exec(m_handle, kTables, nullptr, nullptr, nullptr) == SQLITE_OK &&
            sqlite3_exec(m_handle, kIssuedIds, nullptr, nullptr, nullptr) == SQLITE_OK) {
            return !fill || fill();
        }
        stage::log("database: %s", sqlite3_errmsg(m_handle));
        return false;
    };
    if (!m_isNew || !transaction(make)) return unusable("the first players cannot be stored in it", "free some space");
    sqlite3_close(m_handle);
    m_handle = nullptr;
    // Never over a file that another server has put there meanwhile.
    if (link(creationPath().c_str(), m_path.c_str()) != 0) {
        return errno == EEXIST ? unusable("another server has it", "stop that one")
                               : unusable("it cannot be created", "make the folder writable");
    }
    removeWithJournals(creationPath());
    syncFolder(m_path);
    m_isNew = m_isCreating = false;
    return openAt(m_path);
}

std::string Storage::refusal(const std::string& fault) const {
    return unusable(fault, "restore it from a copy");
}

std::string Storage::unusable(const std::string& fault, const std::string& remedy) const {
    const std::string choice = "choose another folder with --data-dir";
    return "cannot use " + m_path + ": " + fault + "; " + (remedy.empty() ? choice : remedy + ", or " + choice);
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
    if (status != SQLITE_DONE) m_errors.note(std::string("database: ") + sqlite3_errmsg(m_handle));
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
