/*
 * Computes what a weapon upgrade yields and costs from the row set at construction, rounding down
 * once, at the end of each formula.
 */
#include "config/equip/SancResCfg.h"

#include "config/Formula.h"
#include "stage/base/Log.h"

using namespace formula;

SancResCfg::SancResCfg(Row row) : BaseRes(row.id), m_row(std::move(row)) {
    // These read m_row, since row has already been moved from.
    const auto& stone = m_row.evolveStone;
    const auto& coin = m_row.evolveCoin;
    const auto& lv = m_row.maxLv;
    const auto& name = m_row.periodName;
    stage::log("SancResCfg: %d, (%d, %d, %d, %d), (%d, %d, %d, %d), (%d, %d, %d, %d),(%s, %s, %s, %s)", m_row.id,
               stone[0], stone[1], stone[2], stone[3], coin[0], coin[1], coin[2], coin[3], lv[0], lv[1], lv[2], lv[3],
               name[0].c_str(), name[1].c_str(), name[2].c_str(), name[3].c_str());
}

uint32_t SancResCfg::getUpgradeAttribute(uint32_t value, uint32_t lv, uint32_t period) const {
    // With value 200, period data 150, lv 11 and upgradeParam 5 this is 300 * 1.5 = 450. Levels
    // count from 1, where the growth factor is 1.
    return floored<uint32_t>(percent(value * getPeriodData(period)) * (percent((lv - 1) * m_row.upgradeParam) + 1.0));
}

uint32_t SancResCfg::getUpgradeGold(uint32_t lv) const {
    return floored<uint32_t>(percent(lv * lv * m_row.coinConsumeParam1) + percent(lv * m_row.coinConsumeParam2) +
                             real(m_row.coinConsumeParam3));
}
