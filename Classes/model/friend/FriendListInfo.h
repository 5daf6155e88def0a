// One row of a friend list: another player and the hero that is their portrait.
#pragma once

#include <cstdint>
#include <string>

#include "stage/base/Ref.h"

class FriendListInfo : public stage::Ref {
public:
    void setFriendId(uint32_t value) { m_friendId = value; }
    uint32_t getFriendId() const { return m_friendId; }
    void setName(const std::string& text) { m_name = text; }
    const std::string& getName() const { return m_name; }
    void setLv(uint32_t value) { m_lv = value; }
    uint32_t getLv() const { return m_lv; }
    void setLoginMinute(uint32_t value) { m_loginMinute = value; }
    uint32_t getLoginMinute() const { return m_loginMinute; }
    void setIsSendStrength(uint32_t value) { m_isSendStrength = value; }
    uint32_t getIsSendStrength() const { return m_isSendStrength; }
    void setHeroResId(uint32_t value) { m_heroResId = value; }
    uint32_t getHeroResId() const { return m_heroResId; }
    void setHeroQuality(uint32_t value) { m_heroQuality = value; }
    uint32_t getHeroQuality() const { return m_heroQuality; }
    void setHeroExceedLv(uint32_t value) { m_heroExceedLv = value; }
    uint32_t getExceedLv() const { return m_heroExceedLv; }

private:
    uint32_t m_friendId = 0;
    std::string m_name;
    uint32_t m_lv = 0;
    uint32_t m_loginMinute = 0;     // since the last login; for a request, since it was made
    uint32_t m_isSendStrength = 0;  // 1 once given stamina today
    uint32_t m_heroResId = 0;
    uint32_t m_heroQuality = 0;
    uint32_t m_heroExceedLv = 0;
};
