// The totals of a normal or expert story, derived from the statuses of its sections.
#pragma once

#include <cstdint>

class StoryStatus {
public:
    uint32_t getResId() const { return m_resId; }
    bool getIsPass() const { return m_isPass; }
    uint32_t getPassStar() const { return m_passStar; }
    uint32_t getMaxStar() const { return m_maxStar; }

protected:
    void derive(uint32_t storyId, uint32_t (*starsOfSection)(uint32_t sectionId));

private:
    uint32_t m_resId = 0;
    bool m_isPass = false;
    uint32_t m_passStar = 0;
    uint32_t m_maxStar = 0;
};
