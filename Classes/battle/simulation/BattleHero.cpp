// A fighter's properties and sync gauge.
#include "battle/simulation/BattleHero.h"

#include "stage/base/Log.h"

#include <algorithm>

namespace {

constexpr uint32_t kRoundSyncGain = 20;

struct HurtSync {
    uint32_t minPercent;  // of the maximum HP
    uint32_t gain;
};
// The rows must stay in falling order, since the first match wins: 35 percent meets the row of 30
// and gains 40. The final row starts at 0 and matches everything, so the search always finds one.
constexpr HurtSync kHurtSync[] = {{50, 55}, {30, 40}, {20, 30}, {15, 20}, {10, 15}, {5, 10}, {0, 5}};

bool isProperty(HeroProperty property) {
    return property < kBattlePropertyCount;
}

uint32_t scaleHp(uint32_t hp, float change, uint32_t oldMax) {
    if (oldMax == 0) return hp;
    // The share of life stays the same: 600 of 1000 with a rise of 500 becomes 900 of 1500. With
    // an old maximum of 0 there is no share to keep.
    const float scaled = static_cast<float>(hp) + change / static_cast<float>(oldMax) * static_cast<float>(hp);
    return static_cast<uint32_t>(std::clamp<double>(scaled, 0, UINT32_MAX));
}

}  // namespace

BattleHero::BattleHero(const Hero* hero) {
    if (!hero) return;

    setItemId(hero->getItemId());
    setResId(hero->getResId());
    setAtkType(hero->getAtkType());
    if (const Sanctity* weapon = hero->getSanctity()) setSanctity(std::make_unique<Sanctity>(*weapon));
    // Only the raw values are filled. The current ones stay at 0, so the fighter counts as dead
    // until they are reset.
    for (uint32_t i = 0; i < kHeroPropertyCount; ++i) m_raw[i] = hero->getBattleValue(static_cast<HeroProperty>(i));
    learnSkills(*hero);
}

uint32_t BattleHero::getRawProperty(HeroProperty property) const {
    return isProperty(property) ? m_raw[property] : 0;
}

uint32_t BattleHero::getCurProperty(HeroProperty property) const {
    return isProperty(property) ? m_current[property] : 0;
}

void BattleHero::addRawProperty(HeroProperty property, uint32_t amount) {
    if (isProperty(property)) m_raw[property] += amount;
}

void BattleHero::addCurProperty(HeroProperty property, uint32_t amount) {
    if (!isProperty(property)) return;
    if (property == kHeroHp) {
        // This has to come before the sum below, because it needs the old maximum.
        m_current[kHeroBattleHp] = scaleHp(m_current[kHeroBattleHp], static_cast<float>(amount), m_current[kHeroHp]);
    }
    m_current[property] += amount;
}

void BattleHero::reduceCurProperty(HeroProperty property, uint32_t amount) {
    if (!isProperty(property)) return;

    uint32_t& value = m_current[property];
    if (property == kHeroBattleHp) stage::log("kHeroBattleHp:%d, %d", value, amount);
    if (property == kHeroHp && amount <= value) {
        m_current[kHeroBattleHp] = scaleHp(m_current[kHeroBattleHp], -static_cast<float>(amount), value);
    }
    // An unsigned value would wrap below zero, so the loss stops at what is there.
    value -= std::min(value, amount);
}

void BattleHero::resetCurProperty(HeroProperty property) {
    if (!isProperty(property)) return;
    // Full life is taken from the raw maximum, not from one raised in battle. resetAllCurProperty
    // does not refresh it and copies the raw battle HP as it stands.
    if (property == kHeroBattleHp) m_raw[kHeroBattleHp] = m_raw[kHeroHp];
    m_current[property] = m_raw[property];
}

void BattleHero::resetAllCurProperty() {
    m_current = m_raw;
}

void BattleHero::setEffectValue(const EffectValue* value) {
    // Only changes to the battle HP are refused for the dead; their other properties still change.
    if (!value || (isDead() && value->getProperty() == kHeroBattleHp)) return;

    // A heal is negative for a fighter above its maximum; the unsigned sum then comes out right.
    const auto amount = static_cast<uint32_t>(value->getValue());
    if (value->getCalcMode() == EffectValue::kCalcAdd) {
        addCurProperty(value->getProperty(), amount);
    } else {
        reduceCurProperty(value->getProperty(), amount);
    }
}

void BattleHero::addSanRate(uint32_t amount) {
    // Comparing with the room left keeps the gauge at 100 or below without an overflow: 90 plus 20
    // gives 100.
    m_sync += std::min(amount, kMaxSync - m_sync);
}

void BattleHero::addRoundSanRate() {
    addSanRate(kRoundSyncGain);
}

void BattleHero::addHurtSanRate(uint32_t damage) {
    const uint32_t maxHp = m_current[kHeroHp];
    // The product needs 64 bits, as damage above 42,949,672 times 100 no longer fits in 32. The
    // division cuts down, so 2999 of 10000 is 29 percent and gains 30, not 40.
    const uint64_t percent = maxHp == 0 ? 0 : uint64_t{damage} * 100 / maxHp;
    addSanRate(std::ranges::find_if(kHurtSync, [&](const HurtSync& row) { return percent >= row.minPercent; })->gain);
}

void BattleHero::reduceSanRate(uint32_t amount) {
    m_sync -= std::min(amount, m_sync);
}

void BattleHero::joinLayout(uint32_t lineupId, uint32_t pos) {
    m_lineupId = lineupId;
    m_layoutPos = pos;
}

void BattleHero::moveHpLabelPos(int tag, int y) {
    // A tag already removed is ignored; plain indexing would bring its label back.
    if (m_hpLabelHeights.contains(tag)) m_hpLabelHeights[tag] = y;
}

int BattleHero::getMinYPos() const {
    int lowest = 0;
    for (const auto& [tag, y] : m_hpLabelHeights) {
        // A height of 0 is passed over, because 0 is the answer for no label: 0, 120 and 80 give
        // 80.
        if (y != 0 && (lowest == 0 || y < lowest)) lowest = y;
    }
    return lowest;
}
