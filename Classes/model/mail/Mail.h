// What both kinds of mail have: an id, the time of arrival and the time left.
#pragma once

#include <cstdint>

#include "stage/base/Ref.h"

class Mail : public stage::Ref {
public:
    void setMailId(uint32_t value) { m_mailId = value; }
    uint32_t getMailIld() const { return m_mailId; }
    void setRemainMinute(uint32_t value) { m_remainMinute = value; }
    uint32_t getRemainMinute() const { return m_remainMinute; }
    void setServerRecMinute(uint32_t value) { m_serverRecMinute = value; }
    uint32_t getServerRecMinute() const { return m_serverRecMinute; }
    void setClientRecMinute(uint32_t value) { m_clientRecMinute = value; }
    uint32_t getClientRecMinute() const { return m_clientRecMinute; }

private:
    uint32_t m_mailId = 0;
    uint32_t m_remainMinute = 0;
    uint32_t m_serverRecMinute = 0;
    uint32_t m_clientRecMinute = 0;  // by the device's clock
};
