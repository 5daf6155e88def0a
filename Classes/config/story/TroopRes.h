// One wave of enemies.
#pragma once

#include "config/pool/BaseRes.h"

class TroopRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        uint32_t lineupResId = 0;
        // The zeros must stay in the list, since dropping one would move every later monster to
        // another position.
        IdList monsterList;  // by formation position; 0 is empty
        uint32_t bossFlag = 0;
    };

    // Pushes the ids and logs a list whose length does not suit the formation, but keeps the
    // record even then.
    explicit TroopRes(Row row);
    const Row& row() const { return m_row; }

    uint32_t getLineupResId() const { return m_row.lineupResId; }
    const IdList& getMonsterList() const { return m_row.monsterList; }
    uint32_t getBossFlag() const { return m_row.bossFlag; }

private:
    Row m_row;
};
