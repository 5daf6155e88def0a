// One evolution step of a hero: its level range, and what evolving out of it costs.
#pragma once

#include "config/pool/BaseRes.h"

class Hero;

class HeroEvolveCfg : public BaseRes {
public:
    // The cards consumed. Each named value starts a run of four, one for each quality.
    enum ConsumptionType : uint32_t {
        kConsumeNothing = 0,
        kConsumeOwnKind = 2,
        kConsumeEvolveKind = 6,
        kConsumeUniversal = 10,
        kConsumeEnd = 14,
    };

    struct Row {
        uint32_t id = 0;
        HeroQuality quality{};
        uint32_t exceedLv = 0;
        ConsumptionType type{};
        uint32_t count = 0;
        uint32_t coin = 0;
        uint32_t soul = 0;
        uint32_t beginLv = 0;
        uint32_t maxLv = 0;
    };

    explicit HeroEvolveCfg(Row row);
    const Row& row() const { return m_row; }

    HeroQuality getQuality() const { return m_row.quality; }
    uint32_t getExceedLv() const { return m_row.exceedLv; }
    ConsumptionType getType() const { return m_row.type; }
    uint32_t getCount() const { return m_row.count; }
    uint32_t getCoin() const { return m_row.coin; }
    uint32_t getSoul() const { return m_row.soul; }
    uint32_t getBeginLv() const { return m_row.beginLv; }
    uint32_t getMaxLv() const { return m_row.maxLv; }

    // The cards that this step asks of a hero. Returns 1, leaving the outputs alone, when it asks for none; else 0.
    int decomposeType(uint32_t heroResId, uint32_t heroQuality, HeroQuality& quality, uint32_t& resId,
                      uint32_t& count) const;
    int decomposeType(const Hero* hero, HeroQuality& quality, uint32_t& resId, uint32_t& count) const;

private:
    Row m_row;
};
