// What every pool of records has: their ids in table order, and all the references they make.
#pragma once

#include "config/pool/BaseRes.h"

class BasePool {
public:
    const IdList& getKey() const { return m_key; }
    const IdList& getCallId() const { return m_callId; }
    const std::vector<std::string>& getCallString() const { return m_callString; }

    void pushKey(uint32_t id);
    void pushCallId(const IdList& ids);
    void pushCallString(const std::vector<std::string>& names);

protected:
    void enlist(const BaseRes& res);

private:
    IdList m_key;
    IdList m_callId;
    std::vector<std::string> m_callString;
};
