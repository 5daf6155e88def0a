// Checks the cross-references of a configuration for whoever edits the tables. It only reports, to the log.
#pragma once

#include <map>

#include "config/pool/BasePool.h"

class ResValidator {
public:
    // A report names a pool or record by its position in the order of inserting. Null is skipped.
    void insertPool(const BasePool* pool);
    void insertRes(const BaseRes* res);

    // Each returns the number of faults: repeated ids and dangling references; files that are nowhere.
    int checkId() const;
    int checkString() const;

private:
    void count(const IdList& keys, const IdList& callIds, const std::vector<std::string>& callStrings);
    void checkCallResId(uint32_t id) const;

    std::vector<const BasePool*> m_basePool;
    std::vector<const BaseRes*> m_baseRes;
    std::map<uint32_t, int> m_key;
    std::map<uint32_t, int> m_callId;
    std::map<std::string, int> m_callString;
};
