/*
 * Appends keys and references without removing duplicates, which lets ResValidator count repeated
 * ids.
 */
#include "config/pool/BasePool.h"

void BasePool::pushKey(uint32_t id) {
    m_key.push_back(id);
}

void BasePool::pushCallId(const IdList& ids) {
    m_callId.insert(m_callId.end(), ids.begin(), ids.end());
}

void BasePool::pushCallString(const std::vector<std::string>& names) {
    m_callString.insert(m_callString.end(), names.begin(), names.end());
}

// Copies the references as they are now; any added to the record later do not reach the pool.
void BasePool::enlist(const BaseRes& res) {
    pushKey(res.getResId());
    pushCallId(res.getCallId());
    pushCallString(res.getCallString());
}
