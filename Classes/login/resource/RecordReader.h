// Reads the fields of a configuration record from a resource reply, and remembers whether all of them were there.
// Once the reply has run out, numbers are 0 and texts and lists are empty.
#pragma once

#include <initializer_list>

#include "config/database/Table.h"

namespace rzio {
class RZDataReader;
}

class RecordReader {
public:
    explicit RecordReader(rzio::RZDataReader& reader) : m_reader(reader) {}

    bool isIntact() const { return m_isIntact; }

    uint32_t number();
    std::string text();
    tables::Numbers numbers(uint64_t count);
    tables::Texts texts(uint64_t count);
    // One count, then that many times an element of every list in turn.
    void sideBySide(std::initializer_list<tables::Numbers*> lists);

    // The fields of a table in their order: runs without a count, lists with the count of their entries.
    tables::Row row(const tables::Table& table);
    // The same for a table whose last list is sent as a fixed number of words, without a count.
    tables::Row rowEndingInArray(const tables::Table& table, size_t length);

private:
    tables::Value value(const tables::Field& field);
    // The count, or 0 when what is left of the reply cannot hold that many elements.
    size_t bounded(uint64_t count, size_t smallestElementSize);

    rzio::RZDataReader& m_reader;
    bool m_isIntact = true;
};
