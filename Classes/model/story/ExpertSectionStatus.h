// The player's progress on one section of an expert story, whose attempts are limited each day.
#pragma once

#include <cstdint>

#include "model/story/NormalSectionStatus.h"

class ExpertSectionStatus : public NormalSectionStatus {
public:
    void setRemainTimes(uint32_t value) { m_remainTimes = value; }
    uint32_t getRemainTimes() const { return m_remainTimes; }

private:
    uint32_t m_remainTimes = 0;
};
