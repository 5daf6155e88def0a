#pragma once

#include <memory>
#include <vector>

// The records of one kind that the last login reply listed.
template <typename Record>
class RecordList {
public:
    // 0, or 1 for null.
    int insert(std::unique_ptr<Record> record) {
        if (!record) return 1;
        m_records.push_back(std::move(record));
        return 0;
    }
    int size() const { return static_cast<int>(m_records.size()); }
    // Null out of range.
    Record* at(int index) const { return index >= 0 && index < size() ? m_records[index].get() : nullptr; }
    void clear() { m_records.clear(); }

private:
    std::vector<std::unique_ptr<Record>> m_records;
};
