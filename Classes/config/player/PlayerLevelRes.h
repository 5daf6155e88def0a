// One player level. Rows are found by their level, not by their id.
#pragma once

#include "config/pool/BaseRes.h"

// Holds what one player level needs and grants, as plain numbers without setters. The level is a
// column separate from the record id, so getResId() and getLevel() may differ, and a lookup by id
// in a pool does not find a level.
class PlayerLevelRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        uint32_t level = 0;
        uint32_t exp = 0;  // fills this level
        uint32_t leadership = 0;
        uint32_t heroBag = 0;
        uint32_t itemBag = 0;
        uint32_t friendNum = 0;
        uint32_t strengthAward = 0;
    };

    explicit PlayerLevelRes(Row row) : BaseRes(row.id), m_row(row) {}
    const Row& row() const { return m_row; }

    uint32_t getLevel() const { return m_row.level; }
    uint32_t getExp() const { return m_row.exp; }
    uint32_t getLeadership() const { return m_row.leadership; }
    uint32_t getHeroBag() const { return m_row.heroBag; }
    uint32_t getItemBag() const { return m_row.itemBag; }
    uint32_t getFriendNum() const { return m_row.friendNum; }
    uint32_t getStrengthAward() const { return m_row.strengthAward; }

private:
    Row m_row;
};
