// Applying a value to a fighter and showing it, with the death that it may cause.
#include "battle/BattleControl.h"

using namespace stage;

Script BattleControl::buildEffectValueScript(BattleHero* hero, const EffectValue* value) {
    if (value->getProperty() != kHeroBattleHp) return buildPropertyChangeScript(hero, value);
    // A change of 0 has nothing to show, but a miss does, though its value may be 0 too. Callers
    // must be ready for null.
    if (value->getValue() == 0 && !value->getIsMiss()) return nullptr;
    return buildHpChangeScript(hero, value);
}

void BattleControl::applyEffectValue(RZScript* parent, BattleHero* hero, const EffectValue* value) {
    // Has to be read before the value is set. Only the blow that takes a fighter from living to
    // dead adds the death scripts; a further one on the same fighter shows just its value.
    const bool wasDead = hero->isDead();
    // The fighter changes at once, while the script is still being built. The scripts added below
    // only show it later.
    hero->setEffectValue(value);
    parent->addSubScript(buildEffectValueScript(hero, value));
    if (wasDead || !hero->isDead()) return;
    parent->addSubScript(buildRemoveDeadHeroEffectScript(hero));
    parent->addSubScript(buildPushSubScript(buildBattleHeroDeadScript(hero)));
}

Script BattleControl::getRoundPropertyScript(BattleTeam* team, EffectValue::CalcMode mode) {
    Script together = parallel();
    for (BattleHero* hero : team->getLivingFighters()) {
        for (KeepEffect* keep : hero->getKeepEffects()) {
            // Effects that count only on landing were settled when they were laid, so they have no
            // part in a round.
            if (keep->getCalcTimes() == kCalcOnLanding || keep->getCalcMode() != mode || !keep->getIsValid()) continue;
            const RefPtr<EffectValue> value = BattleField::createEffectValue(
                keep->getAttacker(), hero, keep->getFightEffect(), keep->getSkillValue());
            keep->addEffectValue(value);
            // Each value gets a branch of its own, so all of them start together, while a death
            // stays in the branch of the value that caused it.
            applyEffectValue(together->addSubScript(parallel()), hero, value);
        }
    }
    return sequence(std::move(together));
}

Script BattleControl::buildBattleHeroDeadScript(BattleHero* dead) {
    constexpr int kFramesUntilGone = 8;
    const FighterAddress fighter = getHeroLayout(dead);
    // The card stays for eight frames beside the death animation and is then removed. A drop
    // effect added to this sequence follows the removal.
    Script leaving = sequence(buildStayFrames(kFramesUntilGone), buildHeroRemoveScript(fighter));
    if (dead->isEnemy()) {
        // The drop has to be created before it is asked for. It may still be null, and only cards
        // and boxes have an effect to show.
        dead->createDropItem();
        const DropItem* drop = dead->getDropItem();
        if (drop && (drop->getItemType() == kDropCard || drop->getItemType() == kDropBox)) {
            leaving->addSubScript(buildDropBoxEffectScript(fighter, drop->getItemType()));
        }
    }
    return sequence(sequence(parallel(buildHeroDeathScript(fighter), std::move(leaving))));
}
