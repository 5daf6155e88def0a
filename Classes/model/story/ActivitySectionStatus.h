// The attempts that the player has on one section of an activity story.
#pragma once

#include <cstdint>

// StatusManage stores a copy of this record under its section id, so fill in the fields before
// handing it over. The setters keep values as given; whoever fills the record keeps the remaining
// attempts within the maximum.
class ActivitySectionStatus {
public:
    void setResId(uint32_t value) { m_resId = value; }
    uint32_t getResId() const { return m_resId; }
    void setStoryId(uint32_t value) { m_storyId = value; }
    uint32_t getStoryId() const { return m_storyId; }
    void setMaxRemainTimes(uint32_t value) { m_maxRemainTimes = value; }
    uint32_t getMaxRemainTimes() const { return m_maxRemainTimes; }
    void setRemainTimes(uint32_t value) { m_remainTimes = value; }
    uint32_t getRemainTimes() const { return m_remainTimes; }

private:
    uint32_t m_resId = 0;
    uint32_t m_storyId = 0;
    uint32_t m_maxRemainTimes = 0;
    uint32_t m_remainTimes = 0;
};
