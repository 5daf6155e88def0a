/*
 * Turns the numbers of one EquResCfg row into experience, coin and fight power. Fractions are
 * dropped from the results, not from each term. getAbsorbExp sums the same curve that
 * getUpgradeExp gives level by level, so a change to one must be made in both.
 */
#include "config/equip/EquResCfg.h"

#include "config/Formula.h"
#include "config/ResPool.h"
#include "config/equip/EquRes.h"

using namespace formula;

const IdList& EquResCfg::getExpEquResId() {
    static const IdList kExpPieces{17000003, 17000002, 17000001};
    return kExpPieces;
}

bool EquResCfg::isWearableAt(const EquRes& kind, uint32_t quality, uint32_t heroLv) const {
    return kind.getEquRace() == EquRes::kRaceWearable && getQualityNeedLv(quality) <= heroLv;
}

uint32_t EquResCfg::getUpgradeExp(uint32_t lv, uint32_t quality) const {
    const double exp = percent(lv * lv * m_row.expParam1) + percent(lv * m_row.expParam2) + real(m_row.expParam3);
    return floored<uint32_t>(percent(getQualityExpParam(quality)) * exp);
}

uint32_t EquResCfg::getUpgradeGlod(int exp) const {
    return floored<uint32_t>(percentSingle(static_cast<uint32_t>(exp) * m_row.lvConsumeParam));
}

// Level 1 adds nothing: base 200 at level 5 with upgradeParam 10 gives 200 * 4 * 10 percent, that
// is 80. Level 0 is caught first because lv - 1 would wrap round.
uint32_t EquResCfg::getUpgradeEffect(uint32_t baseValue, uint32_t lv) const {
    return lv == 0 ? 0 : floored<uint32_t>(percent(baseValue * (lv - 1) * m_row.upgradeParam));
}

uint32_t EquResCfg::getAbsorbExp(uint32_t equResId, uint32_t quality, uint32_t lv) const {
    if (lv == 0) return 0;

    // The closed form of what levels 1 to lv - 1 cost.
    const double squares = percent(m_row.expParam1) * real(lv) * real(lv - 1) * real(2 * lv - 1) / 6.0;
    const double linear = percent(m_row.expParam2) * real(lv) * real(lv - 1) / 2.0;
    const double spent = squares + linear + real(m_row.expParam3 * (lv - 1));
    const double exp = percent(getQualityExpParam(quality)) * (spent + real(m_row.baseAwardExp));

    const auto* pool = ResPool::getEquPool();
    // Without the pool or the kind, only the kind's own share is left out.
    const EquRes* kind = pool ? pool->getRes(equResId) : nullptr;
    return truncated<uint32_t>(real(kind ? kind->getExpParam() : 0) + std::floor(exp));
}

uint32_t EquResCfg::getGoldSell(uint32_t quality, uint32_t lv) const {
    const double price = percent(lv * m_row.coinGrowParam) + real(m_row.baseCoin);
    return floored<uint32_t>(percent(getQualityCoinParam(quality)) * price);
}

// The base value counts with the weight of its own property; a baseProType beyond the weights adds
// nothing.
uint32_t EquResCfg::getFightPower(const std::array<uint32_t, kHeroPropertyCount>& extraValues, uint32_t baseProType,
                                  uint32_t baseValue) const {
    float power = 0;
    for (size_t property = 0; property < kPowerWeights.size(); ++property) {
        power += static_cast<float>(extraValues[property]) * kPowerWeights[property];
        if (property == baseProType) power += static_cast<float>(baseValue) * kPowerWeights[property];
    }
    return truncated<uint32_t>(power);
}
