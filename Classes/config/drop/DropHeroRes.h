// A reward of one hero card.
#pragma once

#include "config/pool/BaseRes.h"

// Describes the card by hero id, level and quality, copied in once and then only read. The hero id
// is the one value that the constructor passes to pushCallId.
class DropHeroRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        uint32_t heroResId = 0;
        uint32_t level = 0;
        HeroQuality quality{};
    };

    explicit DropHeroRes(Row row) : BaseRes(row.id), m_row(row) { pushCallId(m_row.heroResId); }
    const Row& row() const { return m_row; }

    uint32_t getHeroResId() const { return m_row.heroResId; }
    uint32_t getLevel() const { return m_row.level; }
    HeroQuality getQuality() const { return m_row.quality; }

private:
    Row m_row;
};
