// The free summons of the altar and their timers.
#pragma once

#include <cstdint>

class CallRefrerInfo {
public:
    void setLastRareTime(uint32_t value) { m_lastRareTime = value; }
    uint32_t getLastRareTime() const { return m_lastRareTime; }
    void setRareFreeCall(uint32_t value) { m_rareFreeCall = value; }
    uint32_t getRareFreeCall() const { return m_rareFreeCall; }
    void setLastPrayTime(uint32_t value) { m_lastPrayTime = value; }
    uint32_t getLastPrayTime() const { return m_lastPrayTime; }
    void setPrayFreeCall(uint32_t value) { m_prayFreeCall = value; }
    uint32_t getPrayFreeCall() const { return m_prayFreeCall; }
    void setMustDropFive(uint32_t value) { m_mustDropFive = value; }
    uint32_t getMustDropFive() const { return m_mustDropFive; }

private:
    uint32_t m_lastRareTime = 0;  // seconds until the next free rare summon
    uint32_t m_rareFreeCall = 0;
    uint32_t m_lastPrayTime = 0;  // seconds until the next free prayer
    uint32_t m_prayFreeCall = 0;
    uint32_t m_mustDropFive = 0;
};
