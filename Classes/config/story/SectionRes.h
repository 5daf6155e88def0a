// One section of a story: its cost, its waves and its rewards.
#pragma once

#include "config/pool/BaseRes.h"

class SectionRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        std::string name;
        uint32_t needStrength = 0;
        IdList troopId;  // one for each wave
        uint32_t sceneId = 0;
        uint32_t coin = 0;
        uint32_t exp = 0;
        uint32_t bossResId = 0;  // the monster shown in the section list
    };

    explicit SectionRes(Row row) : BaseRes(row.id), m_row(std::move(row)) {
        pushCallId(m_row.troopId);
        pushCallId(m_row.sceneId);
    }
    const Row& row() const { return m_row; }

    const std::string& getName() const { return m_row.name; }
    uint32_t getNeedStrength() const { return m_row.needStrength; }
    const IdList& getTroopId() const { return m_row.troopId; }
    uint32_t getSceneId() const { return m_row.sceneId; }
    uint32_t getCoin() const { return m_row.coin; }
    uint32_t getExp() const { return m_row.exp; }
    uint32_t getBossResId() const { return m_row.bossResId; }

private:
    Row m_row;
};
