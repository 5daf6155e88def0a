/*
 * Turns a hero's quality, exceed level and level into experience, prices, attributes and fight
 * power. Quality and exceed level are first flattened into one rank, which indexes the per-rank
 * tables of the row. What a card is worth comes from a shared award formula, to which experience
 * and sale price add a flat part of the hero's kind, looked up in the hero pool. No method changes
 * the object, so results depend on the arguments, the row and that pool.
 */
#include "config/hero/HeroResCfg.h"

#include "config/Formula.h"
#include "config/ResPool.h"
#include "config/hero/HeroRes.h"

using namespace formula;

namespace {

// Shared by getCompCoinCount and getRefineryGold, so 10 fragments cost 500 coin in both.
constexpr uint32_t kCoinPerFragment = 50;
constexpr uint32_t kTopBlueExceedLv = 3;

// A kind that is missing counts as all zeros.
const HeroRes::Row& kindOf(uint32_t heroResId) {
    // Static, because the function returns a reference to it.
    static const HeroRes::Row kMissing;
    const auto* pool = ResPool::getHeroPool();
    const HeroRes* kind = pool ? pool->getRes(heroResId) : nullptr;
    return kind ? kind->row() : kMissing;
}

// Every quality except purple uses the blue count, unlike HeroRes::getSynthFragCount, which gives
// 0 for the others.
uint32_t fragmentsNeeded(uint32_t heroResId, uint32_t quality) {
    const HeroRes::Row& kind = kindOf(heroResId);
    return quality == kQualityPurple ? kind.purpleFragment : kind.blueFragment;
}

// A percentage of a linear function of level: 150 percent at level 10, with 20 per level and a
// base of 50, gives 1.5 * 250 = 375. It is rounded down here, before a caller adds its flat part.
double award(uint32_t rankPercent, uint32_t lv, uint32_t perLevel, uint32_t base) {
    return std::floor(percent(rankPercent) * real(lv * perLevel + base));
}

}  // namespace

HeroResCfg::HeroResCfg(Row row) : BaseRes(row.id), m_row(std::move(row)) {
    pushCallId(m_row.universalResId);
    // These cards come from fixed lists and not from the row, so they are registered separately.
    pushCallId(getExpHeroResId());
    pushCallId(getSellHeroResId());
}

uint32_t HeroResCfg::getHurtAddition(uint32_t attackerType, uint32_t victimType) const {
    // Keeps the flat index inside the table. An unknown type on either side means no addition.
    if (attackerType >= kAtkTypeCount || victimType >= kAtkTypeCount) return 0;
    // One row of the table per attacker: attacker 1 against victim 2 reads entry 1 * 4 + 2 = 6.
    return m_row.hurtAddition[attackerType * kAtkTypeCount + victimType];
}

const std::string& HeroResCfg::getCardBgName(uint32_t quality) {
    static const std::array<std::string, kQualityCount> kBackgrounds{"UICommonFile/baika.png", "UICommonFile/lvka.png",
                                                                     "UICommonFile/lanka.png", "UICommonFile/zika.png"};
    return entryAt(kBackgrounds, quality);
}

const IdList& HeroResCfg::getExpHeroResId() {
    static const IdList kExpCards{13996000, 13995000, 13994000};
    return kExpCards;
}

const IdList& HeroResCfg::getSellHeroResId() {
    static const IdList kCoinCards{13991000, 13992000, 13993000};
    return kCoinCards;
}

HeroQualityLv HeroResCfg::getQualityExceedLv(uint32_t quality, uint32_t exceedLv) const {
    HeroQualityLv rank = exceedLv;
    // A quality has one rank more than its highest exceed level, because levels start at 0. With
    // highest levels 1 and 2 for the first two qualities, quality 2 at exceed level 1 has rank 2 +
    // 3 + 1 = 6.
    for (size_t lower = 0; lower < quality && lower < kQualityCount; ++lower) rank += m_row.maxExceedLv[lower] + 1;
    return rank;
}

uint32_t HeroResCfg::getQualityExceedLvCount() const {
    // A quality just past the last one sums the ranks of all qualities, which is their number.
    return getQualityExceedLv(kQualityCount, 0);
}

uint32_t HeroResCfg::getQualityExceedLead(uint32_t quality, uint32_t exceedLv) const {
    return getQualityExceedLead(getQualityExceedLv(quality, exceedLv));
}

uint32_t HeroResCfg::getQualityExceedData(uint32_t quality, uint32_t exceedLv) const {
    return getQualityExceedData(getQualityExceedLv(quality, exceedLv));
}

int HeroResCfg::getNextQualityExceedLv(uint32_t quality, uint32_t exceedLv, HeroQuality& nextQuality,
                                       uint32_t& nextLv) const {
    const bool exceeds = exceedLv < getMaxExceedLv(quality);
    // Only purple at its highest exceed level has no successor; a lower quality moves on to level
    // 0 of the next.
    if (!exceeds && quality >= kQualityPurple) return 1;
    nextQuality = static_cast<HeroQuality>(exceeds ? quality : quality + 1);
    nextLv = exceeds ? exceedLv + 1 : 0;
    return 0;
}

int HeroResCfg::getHeroUpgradeExp(int lv) const {
    const auto level = static_cast<uint32_t>(lv);
    // Cubic in the level, with the first parameter in hundredths: 10, 5 and 20 at level 10 give
    // 100 + 50 + 20 = 170. The sum is built in single precision, and switching to double could
    // change the rounded result.
    float exp = percentSingle(level * level * level * m_row.lvExpParam1);
    exp += static_cast<float>(real(level * m_row.lvExpParam2));
    exp += static_cast<float>(real(m_row.lvExpParam3));
    return floored<int>(exp);
}

int HeroResCfg::getHeroUpgradeToExp(uint32_t from, uint32_t to) const {
    uint32_t sum = 0;
    // The level to is not paid for: from 3 to 5 sums the costs of levels 3 and 4. The result is 0
    // when from is not below to.
    for (uint32_t lv = from; lv < to; ++lv) sum += getHeroUpgradeExp(static_cast<int>(lv));
    return static_cast<int>(sum);
}

uint32_t HeroResCfg::getHeroUpgradeToLV(uint32_t lv, uint32_t curExp, uint32_t addExp, uint32_t& restExp) const {
    auto exp = static_cast<int>(curExp + addExp);
    uint32_t gained = 0;
    for (;; ++gained) {
        const int need = getHeroUpgradeExp(static_cast<int>(lv + gained));
        // A cost of 0 would never use up the experience, so it ends the loop. An exact match still
        // gains the level. With costs of 100 and 150 and 230 experience, one level is gained and
        // 130 remains.
        if (need <= 0 || need > exp) break;
        exp -= need;
    }
    restExp = exp;
    return gained;
}

int HeroResCfg::getHeroUpgradeCoin(int exp) const {
    // At a baseUpgradeValue of 250, 30 experience costs 7500 / 100 = 75 coin.
    return floored<int>(percentSingle(static_cast<uint32_t>(exp) * m_row.baseUpgradeValue));
}

int HeroResCfg::getHeroAbsorbExp(uint32_t heroResId, uint32_t quality, uint32_t exceedLv, uint32_t lv) const {
    const uint32_t factor = getHeroExpParam(getQualityExceedLv(quality, exceedLv));
    return truncated<int>(real(kindOf(heroResId).expParam) +
                          award(factor, lv, m_row.expAwardParam, m_row.baseExpAward));
}

int HeroResCfg::getHeroAbsorbSoul(uint32_t quality, uint32_t exceedLv, uint32_t lv) const {
    const uint32_t factor = getHeroSoulParam(getQualityExceedLv(quality, exceedLv));
    return truncated<int>(award(factor, lv, m_row.soulAwardParam, m_row.baseSoulAward));
}

int HeroResCfg::getHeroSellCoin(uint32_t heroResId, uint32_t quality, uint32_t exceedLv, uint32_t lv) const {
    const uint32_t factor = getHeroCoinParam(getQualityExceedLv(quality, exceedLv));
    return truncated<int>(real(kindOf(heroResId).coinParam) +
                          award(factor, lv, m_row.coinAwardParam, m_row.baseCoinAward));
}

int HeroResCfg::getDecompFragCount(uint32_t heroResId, uint32_t quality, uint32_t exceedLv) const {
    // Blue ignores the tables: exceed levels 0 to 3 give 1 to 4 fragments, and a higher level
    // gives 1.
    if (quality == kQualityBlue) return exceedLv <= kTopBlueExceedLv ? static_cast<int>(exceedLv) + 1 : 1;
    const uint32_t fragments = quality == kQualityPurple ? kindOf(heroResId).purpleFragment : 0;
    const uint32_t factor = getHeroFragParam(getQualityExceedLv(quality, exceedLv));
    // The factor multiplies as a whole number, not as a percentage: 40 fragments at 50 percent
    // with a factor of 2 give 40. Qualities below blue end up with 0, as their fragments are 0.
    return floored<int>(percent(fragments * m_row.fragDecompParam) * real(factor));
}

int HeroResCfg::getRefinSoulCount(uint32_t heroResId, uint32_t quality) const {
    const uint32_t need = fragmentsNeeded(heroResId, quality);
    // Avoids the division by zero below, also for a kind that is missing from the pool.
    if (need == 0) return 0;
    const uint32_t factor = getHeroSoulParam(getQualityExceedLv(quality, 0));
    // A tenth of the unrounded soul award at level 1, spread over the fragments of one card. A
    // factor of 200, an award sum of 100 and 2 fragments give 0.2 * 100 / 2 = 10.
    return floored<int>(real(factor) / 1000.0 * real(m_row.soulAwardParam + m_row.baseSoulAward) / real(need));
}

int HeroResCfg::getCompCoinCount(uint32_t fragCount) const {
    return static_cast<int>(fragCount * kCoinPerFragment);
}

uint32_t HeroResCfg::getSoulFromFlagment(uint32_t heroResId, uint32_t quality, uint32_t count) const {
    const auto need = static_cast<float>(fragmentsNeeded(heroResId, quality));
    const auto blueSoul = static_cast<float>(getHeroAbsorbSoul(kQualityBlue, 0, 1));
    // Starts from the soul of a blue card at exceed level 0 and level 1, whatever the quality
    // asked for. With 50 soul, 20 fragments per card and a count of 3 this is 5 * 20 / 10 * 3 =
    // 30, cut to a whole number only at the end.
    return truncated<uint32_t>(blueSoul / 10.0f * need / 10.0f * static_cast<float>(count));
}

uint32_t HeroResCfg::getRefineryGold(uint32_t count) const {
    return count * kCoinPerFragment;
}

uint32_t HeroResCfg::MajorAttribute(uint32_t quality, uint32_t exceedLv, uint32_t lv, uint32_t value) const {
    // Growth counts lv itself, so level 1 already has one step, unlike the weapon formula. Value
    // 100 at level 10, with 5 percent per level and rank data 120, gives 100 * 1.5 * 1.2 = 180.
    const double growth = percent(lv * m_row.masterProParam) + 1.0;
    return floored<uint32_t>(real(value) * growth * real(getQualityExceedData(quality, exceedLv)) / 100.0);
}

uint32_t HeroResCfg::MinorAttribute(uint32_t quality, uint32_t exceedLv, uint32_t value) const {
    // The rank adds a flat amount here, not a percentage.
    return value + getSlaveProParam(getQualityExceedLv(quality, exceedLv));
}

int HeroResCfg::getHeroFightPower(const std::array<uint32_t, kHeroPropertyCount>& baseValues,
                                  const std::array<uint32_t, kEquipPosCount>& equPowers) const {
    float equipment = 0;
    for (const uint32_t power : equPowers) equipment += static_cast<float>(power);
    float own = 0;
    // The weights decide how many properties count, so there must not be more of them than base
    // values. Equipment power is added unweighted.
    for (size_t property = 0; property < kPowerWeights.size(); ++property) {
        own += static_cast<float>(baseValues[property]) * kPowerWeights[property];
    }
    return truncated<int>(own + equipment);
}
