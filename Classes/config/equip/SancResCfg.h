// The weapon rules: costs and caps by period, and the formulas for attributes and upgrades.
#pragma once

#include "config/pool/BaseRes.h"

// The arrays of the row share one index, the period, so entry 2 of each describes the same period.
// Nothing changes the row after construction.
class SancResCfg : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        std::array<uint32_t, kSancPeriodCount> evolveStone{};
        std::array<uint32_t, kSancPeriodCount> evolveCoin{};
        std::array<uint32_t, kSancPeriodCount> maxLv{};
        std::array<std::string, kSancPeriodCount> periodName{};
        std::array<uint32_t, kSancPeriodCount> periodData{};  // percent
        uint32_t upgradeParam = 0;                            // percent per level
        // The upgrade cost is quadratic in the level. The first two parameters count in
        // hundredths, the third in whole coin: with 200, 500 and 10, level 3 costs 18 + 15 + 10 =
        // 43.
        uint32_t coinConsumeParam1 = 0;
        uint32_t coinConsumeParam2 = 0;
        uint32_t coinConsumeParam3 = 0;
    };

    explicit SancResCfg(Row row);
    const Row& row() const { return m_row; }

    uint32_t getEvolveStone(uint32_t period) const { return entryAt(m_row.evolveStone, period); }
    uint32_t getEvolveCoin(uint32_t period) const { return entryAt(m_row.evolveCoin, period); }
    uint32_t getMaxLv(uint32_t period) const { return entryAt(m_row.maxLv, period); }
    const std::string& getPeriodName(uint32_t period) const { return entryAt(m_row.periodName, period); }
    uint32_t getPeriodData(uint32_t period) const { return entryAt(m_row.periodData, period); }
    uint32_t getUpgradeParam() const { return m_row.upgradeParam; }
    uint32_t getCoinConsumeParam1() const { return m_row.coinConsumeParam1; }
    uint32_t getCoinConsumeParam2() const { return m_row.coinConsumeParam2; }
    uint32_t getCoinConsumeParam3() const { return m_row.coinConsumeParam3; }

    // Scales value by the percentage of the period, then by a linear growth of upgradeParam
    // percent for each level above the first.
    uint32_t getUpgradeAttribute(uint32_t value, uint32_t lv, uint32_t period) const;
    // The coin from level lv to the next.
    uint32_t getUpgradeGold(uint32_t lv) const;

private:
    Row m_row;
};
