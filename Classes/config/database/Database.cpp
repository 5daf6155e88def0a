/*
 * Wraps one SQLite connection so that callers get a plain success flag for writes and callbacks
 * for result rows. run() is the gate for writing statements: it refuses while the file is closed
 * and logs each failure that SQLite reports. replace() builds an all-or-nothing pair out of
 * several run() calls, and select() is built on selectFirst(), which holds the statement alive
 * while the handlers read from it.
 */
#include "config/database/Database.h"

#include <sqlite3.h>

#include "stage/base/Log.h"

// The initializers depend on the declaration order in the class: m_path and m_connection must
// exist before m_isOpen is computed from them. The argument has been moved from by then, so only
// m_path may be used.
Database::Database(std::string path) : m_path(std::move(path)), m_isOpen(m_connection.openDb(m_path, "") == 0) {
    if (!m_isOpen) stage::log("Database %s: cannot be opened", m_path.c_str());
}

bool Database::run(const std::string& sql, const Values& values) {
    if (!m_isOpen) return false;
    const int result = m_connection.execSql(sql, values);
    if (result == SQLITE_OK || result == SQLITE_DONE) return true;
    stage::log("Database %s: Error in UPDATE DATA, %s: %.60s", m_path.c_str(), sqlite3_errstr(result), sql.c_str());
    return false;
}

bool Database::replace(const Statement& remove, const Statement& insert) {
    // A savepoint can nest inside a transaction that the caller has already begun, where a second
    // BEGIN would fail.
    if (!run("SAVEPOINT replacing;")) return false;
    const bool isReplaced = run(remove.sql, remove.values) && run(insert.sql, insert.values);
    // ROLLBACK TO undoes the work but keeps the savepoint itself, so the release below is needed
    // after a failure too.
    if (!isReplaced) run("ROLLBACK TO replacing;");
    if (run("RELEASE replacing;")) return isReplaced;

    // Outside a transaction the release is the commit, and a refused commit would leave one open.
    run("ROLLBACK;");
    return false;
}

void Database::select(const Statement& query, const RowHandler& onRow) {
    selectFirst(query, [&](rzio::RZSqlStmt& row) {
        // The handler is entered with the first row already fetched, so that row is handled before
        // nextRow() is asked for another.
        do {
            onRow(row);
        } while (row.nextRow() == 0);
    });
}

bool Database::selectFirst(const Statement& query, const RowHandler& onRow) {
    if (!m_isOpen) return false;
    const auto row = m_connection.selectData(query.sql, query.values);
    if (row) onRow(*row);
    return row != nullptr;
}
