// One request to replay a passed section several times unseen, with a battle record for each run.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/battle/BattleStatus.h"

class SweepStatus {
public:
    void clear();
    int sweepInit();
    // Returns a BattleStatus::StartResult and changes nothing.
    int sweepStart() const;
    int sweepEnd() { return 0; }
    int sweepDestroy();

    void setSweepCount(uint32_t value) { m_sweepCount = value; }
    uint32_t getSweepCount() const { return m_sweepCount; }
    void setStoryId(uint32_t value) { m_storyId = value; }
    uint32_t getStoryId() const { return m_storyId; }
    void setSectionId(uint32_t value) { m_sectionId = value; }
    uint32_t getSectionId() const { return m_sectionId; }

    // What the runs beyond the free ones cost. The reply does not carry it.
    void setDiamondCost(uint32_t value) { m_diamondCost = value; }
    uint32_t getDiamondCost() const { return m_diamondCost; }

    // Created on first use; null from the sweep count on.
    BattleStatus* getBattleStatus(uint32_t run);

private:
    uint32_t m_sweepCount = 0;
    uint32_t m_diamondCost = 0;
    uint32_t m_storyId = 0;
    uint32_t m_sectionId = 0;
    std::vector<std::unique_ptr<BattleStatus>> m_runs;
};
