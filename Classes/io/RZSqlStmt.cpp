#include "io/RZSqlStmt.h"

#include "stage/base/Log.h"

#include <sqlite3.h>

namespace rzio {

void RZSqlStmt::finalize() {
    sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
}

int RZSqlStmt::nextRow() {
    if (!m_stmt) return -1;
    if (sqlite3_step(m_stmt) == SQLITE_ROW) return 0;
    stage::log("SELECT NO DATA");
    return -1;
}

int RZSqlStmt::readInt(int column) const {
    return m_stmt ? sqlite3_column_int(m_stmt, column) : 0;
}

int64_t RZSqlStmt::readInt64(int column) const {
    return m_stmt ? sqlite3_column_int64(m_stmt, column) : 0;
}

double RZSqlStmt::readDouble(int column) const {
    return m_stmt ? sqlite3_column_double(m_stmt, column) : 0.0;
}

std::string RZSqlStmt::readText(int column) const {
    const unsigned char* text = m_stmt ? sqlite3_column_text(m_stmt, column) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

const void* RZSqlStmt::readBlob(int column) const {
    return m_stmt ? sqlite3_column_blob(m_stmt, column) : nullptr;
}

}  // namespace rzio
