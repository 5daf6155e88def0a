/*
 * Turns the config entry of a lasting effect into the state that a fighter carries: the numbers
 * that depend on the level are looked up once here, and the skill type decides what ends the
 * effect.
 */
#include "battle/simulation/KeepEffect.h"

#include "battle/simulation/BattleField.h"
#include "config/skill/KeepEffectRes.h"

namespace {

KeepEffect::KeepType keepTypeOf(SkillType type) {
    switch (type) {
        case kSkillActive: return KeepEffect::kKeepRounds;
        case kSkillPassive:
        case kSkillHalo: return KeepEffect::kKeepWhileAttackerLives;
    }
    // Skill types that the switch doesn't name end up here, bound neither to rounds nor to the
    // attacker's life.
    return KeepEffect::kKeepForever;
}

}  // namespace

KeepEffect::KeepEffect(BattleHero* attacker, const KeepEffectRes& res, uint32_t level)
    : m_attacker(attacker),
      m_fightEffect(res.getFightEffect()),
      m_keepType(keepTypeOf(res.getSkillType())),
      m_keepTimes(res.getRoundCount(level)),
      m_calcTimes(res.getCalcTimes()),
      m_calcMode(BattleField::getCalcMode(m_fightEffect)),
      m_reserveType(res.getReserveType()),
      m_skillValue(static_cast<int>(res.getKeepValue(level))),
      m_overlay(res.getEffectOverlay() != 0),
      m_keepAnimationId(res.getSubAnimationId()),
      m_skillType(res.getSkillType()) {}
