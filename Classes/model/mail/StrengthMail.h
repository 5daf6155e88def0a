// A friend's gift of stamina.
#pragma once

#include <cstdint>
#include <string>

#include "model/mail/Mail.h"

// Adds the friend's identity and level and the amount of stamina to the common mail data. Mailbox
// still finds and deletes it by mail id, so two gifts from the same user stay separate entries.
class StrengthMail : public Mail {
public:
    void setUserId(uint32_t value) { m_userId = value; }
    uint32_t getUserId() const { return m_userId; }
    void setUserName(const std::string& text) { m_userName = text; }
    const std::string& getUserName() const { return m_userName; }
    void setPlayerLv(uint32_t value) { m_playerLv = value; }
    uint32_t getPlayerLv() const { return m_playerLv; }
    void setStrength(uint32_t value) { m_strength = value; }
    uint32_t getStrength() const { return m_strength; }

private:
    uint32_t m_userId = 0;
    std::string m_userName;
    uint32_t m_playerLv = 0;
    uint32_t m_strength = 0;
};
