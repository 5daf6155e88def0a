// A reward of hero fragments.
#pragma once

#include "config/pool/BaseRes.h"

// Names a hero and a quality, but unlike the equipment fragments' row it holds no count. The hero
// id goes to pushCallId.
class DropFragRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        uint32_t heroResId = 0;
        HeroQuality quality{};
    };

    explicit DropFragRes(Row row) : BaseRes(row.id), m_row(row) { pushCallId(m_row.heroResId); }
    const Row& row() const { return m_row; }

    uint32_t getHeroResId() const { return m_row.heroResId; }
    HeroQuality getQuality() const { return m_row.quality; }

private:
    Row m_row;
};
