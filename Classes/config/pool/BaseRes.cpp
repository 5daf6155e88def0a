/*
 * Appends references to a record's lists in the given order and keeps duplicates; an empty list
 * adds nothing.
 */
#include "config/pool/BaseRes.h"

void BaseRes::pushCallId(uint32_t id) {
    m_callId.push_back(id);
}

void BaseRes::pushCallId(const IdList& ids) {
    m_callId.insert(m_callId.end(), ids.begin(), ids.end());
}

void BaseRes::pushCallString(const std::string& name) {
    m_callString.push_back(name);
}

void BaseRes::pushCallString(const std::vector<std::string>& names) {
    m_callString.insert(m_callString.end(), names.begin(), names.end());
}
