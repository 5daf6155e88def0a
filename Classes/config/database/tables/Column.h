// Ties a member of a record's Row to its column or columns. The member's type decides how it is stored.
#pragma once

#include <array>

#include "config/database/Table.h"
#include "config/database/tables/Members.h"

namespace tables {

// What a column has besides its name. Unless told otherwise, it is declared "int" or "text".
struct Storage {
    std::string declaredType;
    std::string folderOnWrite;
    std::string folderOnRead;
};

inline Storage declared(const char* type) {
    return {.declaredType = type};
}

inline Storage key() {
    return declared("integer PRIMARY KEY");
}

inline Storage writtenIn(const std::string& folder) {
    return {.folderOnWrite = folder};
}

inline Storage readIn(const std::string& folder) {
    return {.folderOnRead = folder};
}

// The columns stem1suffix, stem2suffix and so on: one for each element of an array.
struct Numbered {
    std::string stem;
    std::string suffix;

    Texts names(size_t count) const {
        Texts names;
        for (size_t i = 1; i <= count; ++i) names.push_back(stem + std::to_string(i) + suffix);
        return names;
    }
};

template <class Record>
struct Column {
    using Members = typename Record::Row;

    // A number, a text, or a whole list in one column.
    template <class Member>
    Column(const char* name, Member Members::*member, const Storage& storage = {})
        : Column(Texts{name}, kIsScalar<Member> ? Field::Shape::Single : Field::Shape::List, member, storage) {}

    // A column that is written with something other than the member it is read into.
    template <class Member>
    Column(const char* name, Member Members::*member, Value (*written)(const Record&)) : Column(name, member) {
        get = written;
    }

    template <class Element, size_t N>
    Column(const char* const (&names)[N], std::array<Element, N> Members::*member, const Storage& storage = {})
        : Column(Texts(names, names + N), Field::Shape::Run, member, storage) {}

    template <class Element, size_t N>
    Column(const Numbered& run, std::array<Element, N> Members::*member, const Storage& storage = {})
        : Column(run.names(N), Field::Shape::Run, member, storage) {}

    Field field;
    std::function<Value(const Record&)> get;
    std::function<void(Members&, const Value&)> set;

private:
    template <class Member>
    Column(Texts names, Field::Shape shape, Member Members::*member, const Storage& storage)
        : field{std::move(names),      shape,
                kHoldsText<Member>,    storage.declaredType,
                entrySizeOf<Member>(), storage.folderOnWrite,
                storage.folderOnRead},
          get([member](const Record& record) { return toValue(record.row().*member); }),
          set([member](Members& members, const Value& value) { fromValue(value, members.*member); }) {
        if (field.declaredType.empty())
            field.declaredType = field.isText || shape == Field::Shape::List ? "text" : "int";
    }
};

template <class Record>
RecordTable<Record> describe(const char* name, Table::Rows rows, const std::vector<Column<Record>>& columns) {
    RecordTable<Record> table;
    table.name = name;
    table.rows = rows;
    for (const Column<Record>& column : columns) table.fields.push_back(column.field);

    table.toRow = [columns](const Record& record) {
        Row row;
        for (const Column<Record>& column : columns) row.push_back(column.get(record));
        return row;
    };
    table.toRecord = [columns](const Row& row) {
        typename Record::Row members;
        for (size_t i = 0; i < columns.size(); ++i) columns[i].set(members, row[i]);
        return std::make_unique<Record>(std::move(members));
    };
    table.normalize = [toRow = table.toRow, toRecord = table.toRecord](const Row& row) {
        return toRow(*toRecord(row));
    };
    return table;
}

template <class Record>
RecordTable<Record> describe(const char* name, const std::vector<Column<Record>>& columns) {
    return describe(name, Table::Rows::Keyed, columns);
}

}  // namespace tables
