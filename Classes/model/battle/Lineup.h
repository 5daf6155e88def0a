// One of the five formations, as far as the player has learnt it.
#pragma once

#include <cstdint>

class Lineup {
public:
    void setResId(uint32_t value) { m_resId = value; }
    uint32_t getResId() const { return m_resId; }
    void setIsLearn(bool value) { m_isLearn = value; }
    bool getIsLearn() const { return m_isLearn; }
    void setLevel(uint32_t value) { m_level = value; }
    uint32_t getLevel() const { return m_level; }

private:
    uint32_t m_resId = 0;
    bool m_isLearn = false;
    uint32_t m_level = 0;
};
