/*
 * Turns JSON sources into database rows, gathering errors as text instead of stopping at the first
 * one. A file name selects the table, whose field list then drives the parsing of each row object.
 * Rows that parse without problems go through the ID check and are normalized before being
 * written. The map of used IDs and the error list belong to the importer, so they span all files
 * added to it.
 */
#include "tools/tables/TableImport.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "config/database/ResManage.h"
#include "stage/base/Files.h"
#include "stage/base/Log.h"

using namespace tables;

namespace {

using Json = rapidjson::Value;

constexpr const char* kExtension = ".json";

bool read(const Json& json, uint32_t& number) {
    const bool fits = json.IsUint() || json.IsInt();
    // Negative numbers are accepted and wrap, so -1 is stored as 4294967295. GetInt64 covers both
    // the signed and the unsigned 32-bit range.
    if (fits) number = static_cast<uint32_t>(json.GetInt64());
    return fits;
}

bool read(const Json& json, std::string& text) {
    if (json.IsString()) text = json.GetString();
    return json.IsString();
}

template <class Element>
bool append(const Json& array, std::vector<Element>& list) {
    // The element is added before it is read, so a failure leaves a default element behind. The
    // list is usable only if this returns true.
    return array.IsArray() &&
           std::all_of(array.Begin(), array.End(), [&](const Json& json) { return read(json, list.emplace_back()); });
}

template <class Element>
bool readList(const Json& array, size_t entrySize, std::vector<Element>& list) {
    if (entrySize == 1) return append(array, list);
    return array.IsArray() && std::all_of(array.Begin(), array.End(), [&](const Json& entry) {
               // Entries are flattened: with an entry size of 2, [[1,2],[3,4]] becomes 1, 2, 3, 4.
               // append must come first, because it establishes that the entry is an array before
               // Size() is called.
               return append(entry, list) && entry.Size() == entrySize;
           });
}

std::string expectedForm(const Field& field) {
    if (field.shape != Field::Shape::List) return field.isText ? "a text" : "a 32-bit integer";
    if (field.entrySize > 1) return stage::format("an array of arrays of %zu integers", field.entrySize);
    return field.isText ? "an array of texts" : "an array of 32-bit integers";
}

// Turns one object of a source into a row.
class RowParser {
public:
    // All parsing happens here. The parser keeps a reference to the object, which must outlive it.
    RowParser(const Table& table, const Json& object) : m_object(object) {
        for (const Field& field : table.fields) {
            m_row.push_back(field.isText ? parse<std::string>(field) : parse<uint32_t>(field));
        }
        checkKeys(table);
    }

    const Row& row() const { return m_row; }
    const std::vector<std::string>& problems() const { return m_problems; }

private:
    template <class Element>
    Value parse(const Field& field) {
        const bool isList = field.shape == Field::Shape::List;
        // Without a list there is one zero or empty element per column, in column order. A list
        // starts empty and grows as it is read.
        std::vector<Element> elements(isList ? 0 : field.columns.size());
        for (size_t i = 0; i < field.columns.size(); ++i) {
            const auto member = m_object.FindMember(field.columns[i].c_str());
            // An absent column is no problem: it keeps its default, or adds nothing to a list.
            if (member == m_object.MemberEnd()) continue;
            if (!(isList ? readList(member->value, field.entrySize, elements) : read(member->value, elements[i]))) {
                m_problems.push_back('"' + field.columns[i] + "\" must be " + expectedForm(field));
            }
        }
        if (field.shape == Field::Shape::Single) return elements.front();
        return elements;
    }

    void checkKeys(const Table& table) {
        std::set<std::string> unused;
        for (const Field& field : table.fields) unused.insert(field.columns.begin(), field.columns.end());
        for (const auto& member : m_object.GetObject()) {
            const std::string key = member.name.GetString();
            // Each known name can be erased once, so a second occurrence fails just like an
            // unknown key. FindMember alone would silently use one of the duplicates.
            if (unused.erase(key) == 0) m_problems.push_back("unknown or repeated column \"" + key + '"');
        }
    }

    const Json& m_object;
    Row m_row;
    std::vector<std::string> m_problems;
};

const Table* tableOfFile(const std::string& fileName) {
    for (const Table* table : all()) {
        if (table->name + kExtension == fileName) return table;
    }
    return nullptr;
}

std::string describeSyntaxError(const rapidjson::Document& document, const std::string& json) {
    const auto errorAt = json.begin() + static_cast<ptrdiff_t>(document.GetErrorOffset());
    const auto line = std::count(json.begin(), errorAt, '\n') + 1;
    return "line " + std::to_string(line) + ": " + rapidjson::GetParseError_En(document.GetParseError());
}

}  // namespace

void TableImport::addFolder(const std::string& folder) {
    std::error_code error;
    // The set sorts the paths, so import order and error order don't depend on how the file system
    // lists the folder.
    std::set<std::filesystem::path> sources;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::absolute(folder, error), error)) {
        if (entry.path().extension() == kExtension) sources.insert(entry.path());
    }
    if (error) report(folder, error.message());

    for (const std::filesystem::path& source : sources) {
        if (const auto json = stage::Files::read(source)) {
            addSource(source.filename(), *json);
        } else {
            report(source.filename(), "cannot be read");
        }
    }
}

void TableImport::addSource(const std::string& fileName, const std::string& json) {
    const Table* table = tableOfFile(fileName);
    if (!table) return report(fileName, "no table has this name");

    rapidjson::Document rows;
    // Encoding validation makes malformed UTF-8 a parse error instead of letting it into text
    // columns.
    rows.Parse<rapidjson::kParseValidateEncodingFlag>(json.c_str());
    if (rows.HasParseError()) return report(fileName, describeSyntaxError(rows, json));
    if (!rows.IsArray()) return report(fileName, "must be an array of rows");

    for (rapidjson::SizeType i = 0; i < rows.Size(); ++i) {
        const std::string place = fileName + " row " + std::to_string(i + 1);
        if (!rows[i].IsObject()) {
            report(place, "must be an object");
        } else if (i > 0 && table->rows == Table::Rows::Single) {
            report(place, "this table holds one row only");
        } else {
            const RowParser parser(*table, rows[i]);
            for (const std::string& problem : parser.problems()) report(place, problem);
            // A row with any problem is left out, but the loop continues so that later rows are
            // checked too.
            if (parser.problems().empty()) addRow(*table, parser.row(), place);
        }
    }
}

void TableImport::addRow(const Table& table, const Row& row, const std::string& place) {
    // Only tables whose first column is "ID" take part. That field must parse to a single integer,
    // or std::get throws.
    if (table.fields.front().columns.front() == "ID") {
        const uint32_t id = std::get<uint32_t>(row.front());
        if (id == 0) return report(place, "\"ID\" is missing or 0");
        // IDs are unique across tables, not just within one. emplace keeps the existing entry, so
        // the message names the first place that used the ID.
        const auto [owner, isNew] = m_placeOfId.emplace(id, place);
        if (!isNew) return report(place, "ID " + std::to_string(id) + " is already used by " + owner->second);
    }
    if (m_database.writeRow(table, table.normalize(row)) != 0) report(place, "cannot be written");
}

void TableImport::report(const std::string& place, const std::string& problem) {
    m_errors.push_back(place + ": " + problem);
}
