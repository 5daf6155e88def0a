// A bond between two kinds of hero, and the property it raises.
#pragma once

#include "config/pool/BaseRes.h"

// The bond names its two heroes by the ids of their kinds and holds no HeroRes itself.
class HeroRelation : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        std::string name;
        uint32_t hero1ResId = 0;
        uint32_t hero2ResId = 0;
        HeroProperty type{};
        uint32_t effect = 0;
    };

    explicit HeroRelation(Row row) : BaseRes(row.id), m_row(std::move(row)) {
        // Both ends of the bond are registered. The ids are read from m_row, which has taken over
        // the contents of row.
        pushCallId(m_row.hero1ResId);
        pushCallId(m_row.hero2ResId);
    }
    const Row& row() const { return m_row; }

    const std::string& getName() const { return m_row.name; }
    uint32_t getHero1ResId() const { return m_row.hero1ResId; }
    uint32_t getHero2ResId() const { return m_row.hero2ResId; }
    HeroProperty getType() const { return m_row.type; }
    uint32_t getEffect() const { return m_row.effect; }

private:
    Row m_row;
};
