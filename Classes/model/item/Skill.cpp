/*
 * Turns a learnt skill that is not active into property bonuses for its hero. Each refresh clears
 * the table and rebuilds it from the skill's effects, whose keep effects each map to a property
 * and an amount. Percentages are taken from the hero's battle values at that moment, so the table
 * stands only until those values, the skill's level or its id change.
 */
#include "model/item/Skill.h"

#include "config/ResPool.h"
#include "config/skill/KeepEffectRes.h"
#include "config/skill/SkillEffectRes.h"
#include "config/skill/SkillRes.h"
#include "model/item/Hero.h"
#include "stage/base/Log.h"

namespace {

// The skill table gives ratings in tens.
constexpr int kRatingScale = 10;

}  // namespace

void Skill::learn() {
    m_isLearn = true;
    m_level = kSkillLv1;
}

uint32_t Skill::getProValue(HeroProperty property) const {
    return entryAt(m_fightProperty, property);
}

void Skill::freshFightProperty(const Hero* hero) {
    m_fightProperty = {};
    if (!m_isLearn || m_resId == 0) return;
    const SkillRes* res = ResPool::getSkillPool()->getRes(m_resId);
    // The type of the first effect decides for the whole skill.
    const SkillEffectRes* first = res && res->getSkillEffectCount() > 0 ? res->getSkillEffect(0) : nullptr;
    if (!first || first->getSkillType() == kSkillActive) return;

    // A passive skill counts only the effects aimed at the hero himself; the other types that get
    // this far count all of theirs.
    const bool onlyOnSelf = first->getSkillType() == kSkillPassive;
    for (int i = 0; i < res->getSkillEffectCount(); ++i) {
        const SkillEffectRes* effect = res->getSkillEffect(i);
        if (effect && (!onlyOnSelf || effect->getSkillTargetType() == kTargetSelf)) addKeepEffects(hero, *effect);
    }
}

void Skill::addKeepEffects(const Hero* hero, const SkillEffectRes& effect) {
    for (const uint32_t keepId : effect.getKeepEffectResId()) {
        const KeepEffectRes* keep = ResPool::getKeepEffectResPool()->getRes(keepId);
        if (!keep) continue;
        const HeroProperty property = getEffectProperty(keep->getFightEffect());
        // Keeps an effect without a property in the table from writing outside it.
        if (property >= kHeroPropertyCount) continue;
        // Added and not assigned, so that several effects on one property build up.
        m_fightProperty[property] +=
            getEffectValue(hero, property, keep->getFightEffect(), keep->getKeepValue(m_level));
    }
}

// From kEffectAddCrit to kEffectAddRangeResist the value is a rating: 5 gives 50. Below that it is
// a percentage of the hero's battle value: 20 on 300 gives 60. Later effects, among them the
// reductions, give 0 and leave the table as it was.
int Skill::getEffectValue(const Hero* hero, HeroProperty property, FightEffect effect, int value) {
    if (effect > kEffectAddRangeResist) return 0;
    const auto amount = static_cast<uint32_t>(value);
    if (effect >= kEffectAddCrit) return static_cast<int>(amount * kRatingScale);
    return static_cast<int>(amount * hero->getBattleValue(property) / 100);
}

// The adding effects have the same numbers as their properties, and the reducing ones repeat that
// order from kEffectReduceHp, so taking away the start gives the property. Both enums have to keep
// their order for this to hold.
HeroProperty Skill::getEffectProperty(FightEffect effect) {
    if (effect <= kEffectAddRangeResist) return static_cast<HeroProperty>(effect);
    if (effect >= kEffectReduceHp && effect <= kEffectReduceRangeResist)
        return static_cast<HeroProperty>(effect - kEffectReduceHp);
    switch (effect) {
        case kEffectDamage:
        case kEffectHeal:
        case kEffectUnused: return kHeroBattleHp;
        case kEffectAddSuckBlood:
        case kEffectReduceSuckBlood: return kHeroSuckBloodRate;
        case kEffectStatus16: return kHeroStatus16;
        case kEffectStun: return kHeroStun;
        case kEffectSilence: return kHeroSilence;
        case kEffectStatus19: return kHeroStatus19;
        default: stage::log("[%s][%d], ERROR! %d", "getHeroProperty", __LINE__, effect); return kHeroPropertyNone;
    }
}
