// What every configuration record has: its id, and the ids and files it refers to, kept for the validation.
//
// Each record class holds its table's columns in a public aggregate `Row`, in column order. It is built from a Row and
// gives it back through row(), so that the database and the resource update can treat all tables alike.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "config/GameEnums.h"

using IdList = std::vector<uint32_t>;

// The entry at an index that came from a table or the server: zero or empty when there is none.
template <class List>
const typename List::value_type& entryAt(const List& list, size_t index) {
    static const typename List::value_type kNone{};
    return index < list.size() ? list[index] : kNone;
}

class BaseRes {
public:
    explicit BaseRes(uint32_t resId) : m_resId(resId) {}

    uint32_t getResId() const { return m_resId; }
    const IdList& getCallId() const { return m_callId; }
    const std::vector<std::string>& getCallString() const { return m_callString; }

    void pushCallId(uint32_t id);
    void pushCallId(const IdList& ids);
    void pushCallString(const std::string& name);
    void pushCallString(const std::vector<std::string>& names);

private:
    uint32_t m_resId;
    IdList m_callId;
    std::vector<std::string> m_callString;
};
