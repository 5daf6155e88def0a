// The player's progress on one mission.
#pragma once

#include <cstdint>

#include "config/mission/MissionRes.h"
#include "stage/base/Ref.h"

class MissionStatus : public stage::Ref {
public:
    enum Status : uint32_t { kMissionRunning, kMissionFinished, kMissionClaimed };

    void setResId(uint32_t resId);
    uint32_t getResId() const { return m_resId; }
    // Stops at the mission's target, when it has one.
    void setCount(uint32_t count);
    uint32_t getCount() const { return m_count; }
    void setStatus(uint32_t value) { m_status = value; }
    uint32_t getStatus() const { return m_status; }
    MissionRes::TargetType getTargetType() const { return m_targetType; }

private:
    uint32_t m_resId = 0;
    uint32_t m_count = 0;
    uint32_t m_status = kMissionRunning;
    MissionRes::TargetType m_targetType{};
};
