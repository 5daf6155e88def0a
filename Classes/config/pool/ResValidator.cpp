/*
 * Counts ids, references and file names while pools and records are inserted, then compares the
 * counts when a check is called. Everything must be inserted first, or references to later tables
 * are reported as missing. The pointers are kept and not owned, so pools and records must outlive
 * checkId, which reads them again.
 */
#include "config/pool/ResValidator.h"

#include <algorithm>

#include "stage/base/Files.h"
#include "stage/base/Log.h"

namespace {

// The number in a report that tells its kind.
constexpr int kRepeatedId = 556;
constexpr int kMissingId = 589;
constexpr int kMissingFile = 605;

bool holds(const IdList& ids, uint32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void ResValidator::insertPool(const BasePool* pool) {
    // Null is stored too, so that the positions in reports still match the order of inserting.
    m_basePool.push_back(pool);
    if (pool) count(pool->getKey(), pool->getCallId(), pool->getCallString());
}

void ResValidator::insertRes(const BaseRes* res) {
    m_baseRes.push_back(res);
    if (res) count({res->getResId()}, res->getCallId(), res->getCallString());
}

void ResValidator::count(const IdList& keys, const IdList& callIds, const std::vector<std::string>& callStrings) {
    for (const uint32_t id : keys) ++m_key[id];
    for (const uint32_t id : callIds) ++m_callId[id];
    for (const std::string& name : callStrings) ++m_callString[name];
}

int ResValidator::checkId() const {
    int faults = 0;
    for (const auto& [id, uses] : m_key) {
        // An id enters the map only by being counted, so any value but 1 means a repetition.
        if (uses == 1) continue;
        stage::log("[%s][%d]RES_ERROR, %d, %d", __func__, kRepeatedId, id, uses);
        ++faults;
    }
    for (const auto& [id, uses] : m_callId) {
        // A missing id is one fault however often it is used; checkCallResId then logs each pool
        // and record that refers to it.
        if (m_key.contains(id)) continue;
        stage::log("[%s][%d]RES_ERROR, %d, %d", __func__, kMissingId, id, 1);
        checkCallResId(id);
        ++faults;
    }
    return faults;
}

void ResValidator::checkCallResId(uint32_t id) const {
    for (int position = 0; const BasePool* pool : m_basePool) {
        // The last number is the pool's first key, which helps to recognise the table; it is 0 for
        // a pool without keys.
        if (pool && holds(pool->getCallId(), id)) stage::log("%d, %d, %d", id, position, entryAt(pool->getKey(), 0));
        ++position;
    }
    for (int position = 0; const BaseRes* res : m_baseRes) {
        if (res && holds(res->getCallId(), id)) stage::log("%d, %d, %d", id, position, res->getResId());
        ++position;
    }
}

int ResValidator::checkString() const {
    int faults = 0;
    for (const auto& [name, uses] : m_callString) {
        // An empty result means that the file was not found.
        if (!stage::Files::findUpdatable(name).empty()) continue;
        stage::log("[%s][%d]RES_ERROR, %s, %d", __func__, kMissingFile, name.c_str(), uses);
        ++faults;
    }
    return faults;
}
