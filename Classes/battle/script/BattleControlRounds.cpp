// What the beginning and the end of a round or a wave do to the fighters.
#include "battle/BattleControl.h"

#include "config/ResPool.h"
#include "config/skill/KeepEffectRes.h"
#include "config/skill/SkillEffectRes.h"

using stage::RefPtr;

void BattleControl::updateRoundBegin() {
    // The scripts are built before the field updates its round, so they draw on the state from
    // before that update.
    buildRoundTicks(EffectValue::kCalcAdd);
    m_field->updateRound();
}

void BattleControl::updateRoundEnd() {
    buildRoundTicks(EffectValue::kCalcReduce);
}

void BattleControl::buildRoundTicks(EffectValue::CalcMode mode) {
    Script ticks = parallel();
    // Both modes share this path: the teams tick side by side, and a team with a null script adds
    // nothing.
    for (BattleTeam* team : m_field->getCurrentTeams()) ticks->addSubScript(getRoundPropertyScript(team, mode));
    m_rootScript->addSubScript(sequence(std::move(ticks)));
}

void BattleControl::enablePassiveEffect(BattleHero* newHero) {
    // Must come first, as the targets are read from the skill effects further down.
    m_field->updatePassiveTarget();
    for (BattleTeam* team : m_field->getCurrentTeams()) enableTeamPassiveEffect(team, newHero);
}

void BattleControl::enableTeamPassiveEffect(BattleTeam* team, BattleHero* newHero) {
    for (BattleHero* hero : team->getLivingFighters()) enableHeroPassiveEffect(hero, newHero);
}

void BattleControl::enableHeroPassiveEffect(BattleHero* hero, BattleHero* newHero) {
    for (const BattleSkill* skill : hero->getPassiveSkills()) {
        for (const BattleSkillEffect* effect : skill->getSkillEffects()) {
            for (BattleHero* target : effect->getSkillTarget()) {
                // Without a new hero every pair counts. With one, only pairs that have it as
                // source or target pass; an effect from one old fighter on another is skipped, so
                // it is not laid a second time.
                if (newHero && newHero != hero && newHero != target) continue;
                layPassiveEffects(hero, target, static_cast<int>(skill->getSkillLevel()), *effect->getSkillEffectRes());
            }
        }
    }
}

void BattleControl::layPassiveEffects(BattleHero* hero, BattleHero* target, int level, const SkillEffectRes& step) {
    for (const uint32_t keepId : step.getKeepEffectResId()) {
        const KeepEffectRes* res = ResPool::getKeepEffectResPool()->getRes(keepId);
        if (!res) continue;

        const RefPtr<KeepEffect> keep = BattleField::createKeepEffect(hero, target, level, res);
        // The effect is added before its validity is checked, so an invalid one still stays with
        // the target, but gets neither a halo nor a value.
        target->addKeepEffect(keep);
        if (!keep->getIsValid()) continue;

        // An id of 0 means there is no halo to show.
        if (const uint32_t halo = target->addHaloAnimationId(keep->getKeepAnimationId())) {
            showKeepAnimation(target, halo);
        }
        // A passive skill is worth its level, not its lasting effect's value; the tables are balanced for that.
        const RefPtr<EffectValue> value = BattleField::createEffectValue(hero, target, res->getFightEffect(), level);
        // One value object goes to both the target and the lasting effect.
        target->setEffectValue(value);
        keep->addEffectValue(value);
    }
}

void BattleControl::disablePassiveEffect() {
    for (BattleTeam* team : m_field->getCurrentTeams()) disableTeamPassiveEffect(team);
}

void BattleControl::disableTeamPassiveEffect(BattleTeam* team) {
    // Covers all fight members, while enabling takes only the living.
    for (BattleHero* hero : team->getFightMembers()) {
        hero->clearKeepEffect();
        hero->clearKeepAnimation();
        hero->clearHaloAnimationId();
        hero->clearHaloNode();
    }
}

void BattleControl::resetHeroStatus() {
    m_field->resetHeroSync();
    m_field->resetHeroProperty();
    // The numbers are reset at once, but the displays follow only when these nodes play.
    m_rootScript->addSubScript(buildUpdateHpScript(m_field->getPlayerTeam()));
    m_rootScript->addSubScript(buildUpdateSyncScript(m_field->getPlayerTeam()));
}

Script BattleControl::buildNewHeroKeepEffectScript(BattleHero* hero) {
    // As a node of the entry sequence, this takes effect when its turn comes and not while the
    // script is built.
    return makeFighterCommand(kNewHeroKeepEffect, 1, getHeroLayout(hero));
}
