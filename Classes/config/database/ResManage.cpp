/*
 * Turns table descriptions into SQL and carries rows between them and the database. Creating,
 * writing and reading walk the fields of a table in the same order, and that order alone ties a
 * value to its column, because neither the INSERT nor the SELECT names columns. On a write,
 * ColumnWriter spreads each value over one or more parameters; on a read, ColumnReader gathers the
 * columns back into values. File names get their folders in front on both ways.
 */
#include "config/database/ResManage.h"

#include "config/database/Database.h"
#include "config/device/DeviceInit.h"
#include "stage/base/Files.h"
#include "stage/base/Log.h"

using namespace tables;

namespace {

int resultOf(bool succeeded) {
    return succeeded ? 0 : 1;
}

// One piece of text for each column, separated by commas.
std::string joinColumns(const Table& table, std::string (*piece)(const std::string& column, const Field& field)) {
    std::string joined;
    for (const Field& field : table.fields) {
        // The separator depends on the text so far being empty, so a piece must not be empty
        // itself. Three columns with the piece "?" give "?, ?, ?".
        for (const std::string& column : field.columns) joined += (joined.empty() ? "" : ", ") + piece(column, field);
    }
    return joined;
}

// Works on its own copy of the value. Numbers pass through unchanged, and an empty folder leaves
// names as they are.
Value inFolder(const std::string& folder, Value value) {
    if (auto* name = std::get_if<std::string>(&value)) name->insert(0, folder);
    if (auto* names = std::get_if<Texts>(&value)) {
        for (std::string& name : *names) name.insert(0, folder);
    }
    return value;
}

// Appends what the columns of one field receive.
struct ColumnWriter {
    const Field& field;
    Database::Values& values;

    // 4294967295 is stored as -1, and the cast in ColumnReader::next() turns it back into
    // 4294967295.
    void operator()(uint32_t number) const { values.emplace_back(Database::stored(number)); }
    void operator()(const std::string& text) const { values.emplace_back(text); }

    template <class Element>
    void operator()(const std::vector<Element>& elements) const {
        // A Run has a column for each element, so the list must be exactly as long as
        // field.columns. With one element too few, the values of the following fields would move
        // one column to the left.
        if (field.shape == Field::Shape::Run) {
            for (const Element& element : elements) (*this)(element);
            return;
        }
        std::string json;
        ResManage::getArrayString(elements, json);
        (*this)(json);
    }
};

// Takes the fields of a result row, from left to right.
class ColumnReader {
public:
    // Keeps a reference to the statement, which must outlive the reader. The column index only
    // moves forward, so each result row needs a new reader.
    explicit ColumnReader(rzio::RZSqlStmt& row) : m_row(row) {}

    Value take(const Field& field) { return field.isText ? takeAs<std::string>(field) : takeAs<uint32_t>(field); }

private:
    template <class Element>
    Element next() {
        if constexpr (std::is_same_v<Element, std::string>) {
            return m_row.readText(m_column++);
        } else {
            return static_cast<uint32_t>(m_row.readInt(m_column++));
        }
    }

    template <class Element>
    Value takeAs(const Field& field) {
        if (field.shape == Field::Shape::Single) return next<Element>();

        std::vector<Element> elements;
        if (field.shape == Field::Shape::Run) {
            while (elements.size() < field.columns.size()) elements.push_back(next<Element>());
        } else {
            // The decoder's return value is not used: text that is no suitable array simply
            // becomes an empty list, and reading goes on with the next field.
            ResManage::getArrayList(next<std::string>(), elements);
        }
        return elements;
    }

    rzio::RZSqlStmt& m_row;
    int m_column = 0;
};

}  // namespace

std::unique_ptr<ResManage> ResManage::sm_resManage;

int ResManage::init() {
    return init(stage::Files::writableFolder() + DeviceInit::getResDBName());
}

int ResManage::init(const std::string& path) {
    if (!sm_resManage) sm_resManage = std::make_unique<ResManage>(path);
    return resultOf(sm_resManage->isUsable());
}

void ResManage::destroy(int dropAll) {
    if (sm_resManage && dropAll != 0) {
        // Has to come before the reset, which closes the connection. A table that fails to drop is
        // logged and the loop continues.
        for (const Table* table : all()) sm_resManage->dropTable(*table);
    }
    sm_resManage.reset();
}

ResManage::ResManage(const std::string& path) : m_database(std::make_unique<Database>(path)) {
    // A file that refuses one table refuses the rest for the same reason, which is logged once.
    for (const Table* table : all()) m_isUsable = m_isUsable && createTable(*table) == 0;
    if (!m_isUsable) stage::log("The configuration database %s is damaged or cannot be written", path.c_str());
}

ResManage::~ResManage() = default;

int ResManage::begin() {
    return resultOf(m_database->run("BEGIN;"));
}

int ResManage::commit() {
    return resultOf(m_database->run("COMMIT;"));
}

int ResManage::rollback() {
    return resultOf(m_database->run("ROLLBACK;"));
}

int ResManage::createTable(const Table& table) {
    const std::string columns = joinColumns(
        table, [](const std::string& column, const Field& field) { return column + " " + field.declaredType; });
    // An existing table counts as success and keeps the columns it has, even when the description
    // has changed since.
    return resultOf(m_database->run("CREATE TABLE IF NOT EXISTS " + table.name + "(" + columns + ");"));
}

int ResManage::dropTable(const Table& table) {
    return resultOf(m_database->run("DROP TABLE " + table.name + ";"));
}

int ResManage::writeRow(const Table& table, const Row& row) {
    const std::string placeholders =
        joinColumns(table, [](const std::string&, const Field&) { return std::string("?"); });
    Database::Statement insert{"INSERT INTO " + table.name + " VALUES(" + placeholders + ");"};
    for (size_t i = 0; i < table.fields.size(); ++i) {
        const Field& field = table.fields[i];
        // Appends to insert.values in field order, matching the placeholders. The row must hold a
        // value for each field of the table.
        std::visit(ColumnWriter{field, insert.values}, inFolder(field.folderOnWrite, row[i]));
    }
    // Compares addresses, so the caller has to pass the very object that heroResCfg() returns, not
    // a copy of it. The logged text holds placeholders, not values.
    if (&table == &heroResCfg()) stage::log("strCommad:%s\n", insert.sql.c_str());

    Database::Statement remove{"DELETE FROM " + table.name};
    if (table.rows == Table::Rows::Keyed) {
        // The first bound value serves as the key, so a Keyed table must have ID as its first
        // column. Writing ID 7 twice leaves one row with ID 7 and other rows untouched; in a table
        // that is not Keyed, the bare DELETE leaves just the new row.
        remove.sql += " WHERE ID = ?";
        remove.values.push_back(insert.values.front());
    }
    return resultOf(m_database->replace(remove, insert));
}

std::vector<Row> ResManage::readRows(const Table& table) {
    std::vector<Row> rows;
    m_database->select({"SELECT * FROM " + table.name}, [&](rzio::RZSqlStmt& result) {
        ColumnReader columns(result);
        Row& row = rows.emplace_back();
        // SELECT * returns the columns in the order of creation, which the fields must still
        // follow.
        for (const Field& field : table.fields) row.push_back(inFolder(field.folderOnRead, columns.take(field)));
    });
    return rows;
}
