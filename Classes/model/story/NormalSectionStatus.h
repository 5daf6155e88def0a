// The player's progress on one section of a normal story.
#pragma once

#include <cstdint>

class NormalSectionStatus {
public:
    void setResId(uint32_t value) { m_resId = value; }
    uint32_t getResId() const { return m_resId; }
    void setStoryId(uint32_t value) { m_storyId = value; }
    uint32_t getStoryId() const { return m_storyId; }
    void setPassStar(uint32_t value) { m_passStar = value; }
    uint32_t getPassStar() const { return m_passStar; }

private:
    uint32_t m_resId = 0;
    uint32_t m_storyId = 0;
    uint32_t m_passStar = 0;  // 0 until it is passed
};
