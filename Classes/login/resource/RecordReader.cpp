/*
 * Decodes a reply through one reader and folds the outcome of each read into a single flag, which
 * never turns true again. After a failure the reader is left alone, so a caller can read a whole
 * record and test the flag once at the end. Rows are driven by a table's fields, and list counts
 * pass through bounded before anything is allocated.
 */
#include "login/resource/RecordReader.h"

#include "io/RZDataReader.h"

using namespace tables;

uint32_t RecordReader::number() {
    uint32_t number = 0;
    m_isIntact = m_isIntact && m_reader.readUInt(number, rzio::kEndianBig) == 0;
    return number;
}

std::string RecordReader::text() {
    std::string text;
    m_isIntact = m_isIntact && m_reader.readUTF8(text, rzio::kEndianBig) == 0;
    return text;
}

Numbers RecordReader::numbers(uint64_t count) {
    Numbers list(bounded(count, sizeof(uint32_t)));
    for (uint32_t& element : list) element = number();
    return list;
}

Texts RecordReader::texts(uint64_t count) {
    Texts list(bounded(count, sizeof(uint16_t)));
    for (std::string& element : list) element = text();
    return list;
}

void RecordReader::sideBySide(std::initializer_list<Numbers*> lists) {
    // The count is read before what remains is measured. With three lists, a count of 2 takes six
    // numbers, one for each list in each round.
    const size_t count = bounded(number(), lists.size() * sizeof(uint32_t));
    for (size_t i = 0; i < count; ++i) {
        for (Numbers* list : lists) list->push_back(number());
    }
}

Row RecordReader::row(const Table& table) {
    Row row;
    for (const Field& field : table.fields) row.push_back(value(field));
    return row;
}

Row RecordReader::rowEndingInArray(const Table& table, size_t length) {
    Row row;
    for (const Field& field : table.fields) {
        // The last field is recognised by its address, so the loop has to go by reference.
        row.push_back(&field == &table.fields.back() ? Value(numbers(length)) : value(field));
    }
    return row;
}

Value RecordReader::value(const Field& field) {
    if (field.shape == Field::Shape::Single) return field.isText ? Value(text()) : Value(number());
    // Widened before multiplying, so that 0x80000000 entries of two cannot wrap to 0.
    const uint64_t count =
        field.shape == Field::Shape::Run ? field.columns.size() : uint64_t{number()} * field.entrySize;
    return field.isText ? Value(texts(count)) : Value(numbers(count));
}

size_t RecordReader::bounded(uint64_t count, size_t smallestElementSize) {
    // Dividing what remains cannot overflow as a product could: with 10 bytes left, 10 / 4 allows
    // 2 numbers and refuses 3.
    m_isIntact = m_isIntact && count <= static_cast<size_t>(m_reader.getRemaining()) / smallestElementSize;
    return m_isIntact ? count : 0;
}
