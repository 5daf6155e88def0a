// The combat formulas. The tables are balanced against their rounding, so single and double precision are deliberate.
#include "battle/simulation/BattleField.h"

#include "config/ResPool.h"
#include "config/hero/HeroResCfg.h"
#include "config/skill/KeepEffectRes.h"
#include "config/skill/SkillEffectRes.h"
#include "config/story/LineupRes.h"
#include "framework/RZEngine.h"
#include "stage/base/Log.h"

#include <algorithm>
#include <climits>

using engine::RZEngine;
using stage::makeRef;
using stage::RefPtr;

namespace {

// Most rate properties are stored in ten-thousandths, so 2500 means 0.25. The life-steal rate has
// its own scale of 1000.
constexpr float kRateScale = 10000;
constexpr float kStealRateScale = 1000;
constexpr float kPercent = 100;
constexpr int kCritFactor = 2;

int truncated(double value) {
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined. The cast then cuts towards zero: 2.9 becomes 2.
    return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int current(const BattleHero& hero, HeroProperty property) {
    return static_cast<int>(hero.getCurProperty(property));
}

float rateOf(const BattleHero& hero, HeroProperty property, float scale = kRateScale) {
    return static_cast<float>(hero.getCurProperty(property)) / scale;
}

float rateGap(const BattleHero& first, HeroProperty firstProperty, const BattleHero& second,
              HeroProperty secondProperty) {
    // The difference is taken in 64 bits so that two int values far apart cannot overflow it. 3000
    // against 500 gives 0.25.
    return static_cast<float>(int64_t{current(first, firstProperty)} - current(second, secondProperty)) / kRateScale;
}

int percentInSingle(uint32_t whole, int percent) {
    // Single precision holds whole numbers exactly only up to 16,777,216, so this can differ by
    // one from percentInDouble. A product of 16,777,299 is rounded to 16,777,300 and gives 167,773
    // here, but 167,772 there. Swapping the two changes results.
    return truncated(static_cast<float>(whole * static_cast<uint32_t>(percent)) / kPercent);
}

int percentInDouble(uint32_t whole, int percent) {
    return truncated(static_cast<double>(whole * static_cast<uint32_t>(percent)) / kPercent);
}

int percentAsRate(int percent) {
    // Turns a percentage into the ten-thousandths in which rates are stored: 15 becomes 1500.
    return truncated(static_cast<float>(percent) * kPercent);
}

bool isStatus(FightEffect effect) {
    // The test needs the status effects to stay next to each other in the enum.
    return effect >= kEffectStatus16 && effect <= kEffectStatus19;
}

// Dodge is matched against dodge; the hit rating plays no part.
bool rollHit(const BattleHero& attacker, const BattleHero& target) {
    // With a target's dodge of 3000 and an attacker's of 500 the gap is 0.25, so 75 goes into the
    // roll. Equal dodge gives 100.
    return RZEngine::isHappenByRate(truncated((1 - rateGap(target, kHeroDodge, attacker, kHeroDodge)) * kPercent));
}

bool rollCrit(const BattleHero& attacker, const BattleHero& target) {
    // Crit 3000 against tenacity 500 gives 25. Tenacity above crit makes the number negative.
    return RZEngine::isHappenByRate(truncated(rateGap(attacker, kHeroCrit, target, kHeroTenacity) * kPercent));
}

// A skill's first effect decides which resistance all of its effects meet.
float resistFactor(const BattleHero& attacker, const BattleHero& target) {
    const BattleSkill* skill = attacker.getBattleSkill();
    const BattleSkillEffect* first = skill ? skill->getSkillEffect(0) : nullptr;
    // Without a skill or a first effect no resistance applies, and the damage passes unchanged.
    if (!first) return 1;

    switch (first->getSkillEffectRes()->getAttackType()) {
        case kAtkPhysical: return 1 - rateOf(target, kHeroPhyResist);
        case kAtkRange: return 1 - rateOf(target, kHeroRangeResist);
        // Every attack type other than physical and range meets the magic resistance.
        default: return 1 - rateOf(target, kHeroMagicResist);
    }
}

float typeFactor(const BattleHero& attacker, const BattleHero& target) {
    const uint32_t percent = ResPool::getHeroResCfg()->getHurtAddition(attacker.getAtkType(), target.getAtkType());
    // The table gives the whole percentage, so 100 is neutral and 120 gives 1.2. The formation's
    // figure is an addition instead: there 20 gives 1.2 and 0 is neutral.
    return static_cast<float>(percent) / kPercent;
}

float formationFactor(const BattleHero& attacker, const BattleHero& target) {
    const LineupRes* formation = ResPool::getLineupResPool()->getRes(attacker.getBelongLayout());
    // An attacker whose formation has no entry gets the neutral factor 1.
    return formation ? 1 + static_cast<float>(formation->getLayoutAddHurt(target.getBelongLayout())) / kPercent : 1;
}

float damageFactor(const BattleHero& attacker, const BattleHero& target) {
    const float hurt = (1 + rateOf(attacker, kHeroHurtAdd)) * (1 - rateOf(target, kHeroHurtReduce));
    const float resist = resistFactor(attacker, target);
    const float type = typeFactor(attacker, target);
    const float formation = formationFactor(attacker, target);

    const float total = hurt * resist * type * formation;
    // A reduction or resistance above 10000 turns its factor negative. A negative total is logged
    // and replaced by 1, so that the damage stays unscaled instead of turning into a negative
    // amount.
    if (total >= 0) return total;
    stage::log("allPer:%f, %f, %f, %f", hurt, resist, type, formation);
    return 1;
}

int calcDamage(const BattleHero& attacker, const BattleHero& target, int percent, bool crit) {
    const int base = percentInDouble(attacker.getCurProperty(kHeroAtk), percent);
    // The fraction is cut before a critical hit doubles the damage. Attack 1234 at 150 percent
    // gives 1851; with a factor of 0.5 that is 925.5, cut to 925, and the critical hit does 1850,
    // not 1851.
    const double damage = truncated(static_cast<float>(base) * damageFactor(attacker, target));
    return truncated(crit ? damage * kCritFactor : damage);
}

int calcHeal(const BattleHero& healer, const BattleHero& target, int percent) {
    const int base = percentInSingle(healer.getCurProperty(kHeroAtk), percent);
    const float factor = (1 + rateOf(healer, kHeroHeal)) * (1 + rateOf(target, kHeroBeHealed));
    const auto missing = static_cast<int>(target.getCurProperty(kHeroHp) - target.getCurProperty(kHeroBattleHp));
    // A heal gives no more than the life that is missing: at 4600 of 5000 a heal of 700 becomes
    // 400. At 5200 of 5000 the missing life is -200, and so is the heal.
    return std::min(truncated(factor * static_cast<float>(base)), missing);
}

// Life and attack change by a share of the raw value; everything else is a rate already.
int calcRise(const BattleHero& target, HeroProperty property, int percent) {
    // The comparison relies on life and attack coming first in the enum. At 15 percent a raw
    // attack of 2000 rises by 300, while a rate rises by 1500. The raw value is the base, so
    // several rises do not build on each other.
    return property <= kHeroAtk ? percentInSingle(target.getRawProperty(property), percent) : percentAsRate(percent);
}

int calcFall(const BattleHero& target, HeroProperty property, int percent) {
    const int fall =
        property <= kHeroAtk ? percentInDouble(target.getRawProperty(property), percent) : percentAsRate(percent);
    // The fall is held to what is left, so the value states what can really be taken: 30 percent
    // of a raw 2000 is 600, but a current 450 falls by 450.
    return std::min(fall, current(target, property));
}

}  // namespace

EffectValue::CalcMode BattleField::getCalcMode(FightEffect effect) {
    // These tests are ranges over the enum, so an effect's place in it decides its mode.
    // kEffectUnused counts as adding here, and createEffectValue turns it away by name.
    if (effect <= kEffectAddRangeResist || (effect >= kEffectHeal && effect <= kEffectUnused)) {
        return EffectValue::kCalcAdd;
    }
    const bool lowersProperty = effect >= kEffectReduceHp && effect <= kEffectReduceRangeResist;
    if (lowersProperty || effect == kEffectDamage || effect == kEffectReduceSuckBlood) return EffectValue::kCalcReduce;

    stage::log("[%s][%d], ERROR! %d", __func__, __LINE__, effect);
    return EffectValue::kCalcError;
}

HeroProperty BattleField::getHeroProperty(FightEffect effect) {
    return Skill::getEffectProperty(effect);
}

RefPtr<EffectValue> BattleField::createEffectValue(const BattleHero* attacker, const BattleHero* target,
                                                   FightEffect effect, int skillValue) {
    const EffectValue::CalcMode mode = getCalcMode(effect);
    const HeroProperty property = getHeroProperty(effect);
    const auto value = makeRef<EffectValue>(property, mode);

    // The order of the branches matters: invalid effects go first, then the hit roll, then the
    // effects with a formula of their own, and last the plain rises and falls. An invalid effect
    // still returns an object, with no amount set.
    if (mode == EffectValue::kCalcError || effect == kEffectUnused) {
        stage::log("[%s][%d], ERROR! %d", __func__, __LINE__, effect);
    } else if (mode == EffectValue::kCalcReduce && !rollHit(*attacker, *target)) {
        // Only effects that reduce something can miss; heals and rises skip the roll. A miss ends
        // here, before any crit is rolled or amount worked out.
        value->setIsMiss(true);
    } else if (effect == kEffectDamage) {
        // The crit has to be stored before the next line, which reads it back for the damage.
        value->setIsCrit(rollCrit(*attacker, *target));
        value->setValue(calcDamage(*attacker, *target, skillValue, value->getIsCrit()));
    } else if (effect == kEffectHeal) {
        value->setValue(calcHeal(*attacker, *target, skillValue));
    } else if (isStatus(effect)) {
        // A status has no amount to work out, so it carries a plain 1.
        value->setValue(1);
    } else if (mode == EffectValue::kCalcAdd) {
        value->setValue(calcRise(*target, property, skillValue));
    } else {
        value->setValue(calcFall(*target, property, skillValue));
    }
    return value;
}

void BattleField::calcSuckBloodValue(BattleHero* attacker, const EffectValue* value) {
    if (!value->isDamage()) return;

    const uint32_t product = static_cast<uint32_t>(value->getValue()) * attacker->getCurProperty(kHeroSuckBloodRate);
    // Here the healing bonuses count as percentages.
    const float bonus = (1 + rateOf(*attacker, kHeroHeal, kPercent)) * (1 + rateOf(*attacker, kHeroBeHealed, kPercent));
    // Damage of 2000 at a steal rate of 100 gives 200, and a healing bonus of 25 makes it 250. The
    // amount gathers in kHeroSuckBlood over several hits until createSuckBloodEffectValue pays it
    // out.
    attacker->addCurProperty(kHeroSuckBlood, truncated(static_cast<float>(product) / kStealRateScale * bonus));
}

RefPtr<EffectValue> BattleField::createSuckBloodEffectValue(BattleHero* attacker) {
    const int stolen = current(*attacker, kHeroSuckBlood);
    if (stolen == 0) return nullptr;

    // The store is emptied as the heal is created, so the same stolen life is not paid out twice.
    // The caller has to apply the value it gets, or that life is lost.
    attacker->reduceCurProperty(kHeroSuckBlood, stolen);
    return makeRef<EffectValue>(kHeroBattleHp, EffectValue::kCalcAdd, stolen);
}

RefPtr<KeepEffect> BattleField::createKeepEffect(BattleHero* attacker, const BattleHero* /*target*/, int level,
                                                 const KeepEffectRes* res) {
    if (!res) return nullptr;

    const auto effect = makeRef<KeepEffect>(attacker, *res, level);
    // For a status effect the skill value serves as the chance to hit. A failed roll still returns
    // the effect, marked as not hit, so null means only that there was no configuration.
    effect->setIsHit(isHitKeepEffect(effect->getFightEffect(), effect->getSkillValue()));
    return effect;
}

bool BattleField::isHitKeepEffect(FightEffect effect, int chance) {
    // Effects other than a status hit without a roll.
    return !isStatus(effect) || RZEngine::isHappenByRate(chance);
}
