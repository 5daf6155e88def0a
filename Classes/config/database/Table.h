// Describes a table of the configuration database as a list of fields. One description serves creating, writing and
// reading the table, building it from its JSON source and decoding its records from the resource server.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tables {

using Numbers = std::vector<uint32_t>;
using Texts = std::vector<std::string>;
using Value = std::variant<uint32_t, std::string, Numbers, Texts>;

// One value for each field of a table, in the table's order.
using Row = std::vector<Value>;

// One value of a record, and the column or columns that hold it.
struct Field {
    enum class Shape {
        Single,  // one number or text in one column
        Run,     // a fixed array, with a column for each element
        List,    // any number of elements, as JSON text in one column
    };

    Texts columns;
    Shape shape = Shape::Single;
    bool isText = false;
    std::string declaredType;
    // A list of structures is kept flat, with this many numbers for each entry.
    size_t entrySize = 1;
    // Folders put in front of file names; a field has at most one of the two.
    std::string folderOnWrite;
    std::string folderOnRead;
};

struct Table {
    enum class Rows {
        Keyed,   // a write replaces the row with the same ID
        Single,  // a write replaces every row
    };

    std::string name;
    Rows rows = Rows::Keyed;
    std::vector<Field> fields;
    // Passes a row through its record, which may fix or complete some values.
    std::function<Row(const Row&)> normalize;
};

template <class Record>
struct RecordTable : Table {
    std::function<Row(const Record&)> toRow;
    std::function<std::unique_ptr<Record>(const Row&)> toRecord;
};

}  // namespace tables
