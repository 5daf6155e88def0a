/*
 * Checks effects that stay on a fighter after they land: how they end, which of several is in
 * force and which halo they show. The tests lay effects with the fixture's helpers, which apply a
 * value and record it on the effect, then clear them by round or by giver and read the fighter's
 * properties. The recorded values are what an ending effect takes back, so applying and recording
 * belong together.
 */
#include "tests/battle/Arena.h"

namespace {

class LastingEffect : public Arena {
protected:
    // Lays the effect and applies its value once.
    static KeepEffect* lay(BattleHero* giver, BattleHero* target, const KeepEffectRes::Row& row) {
        const KeepEffectRes res(row);
        const auto effect = BattleField::createKeepEffect(giver, target, 0, &res);
        apply(effect, target);
        target->addKeepEffect(effect);
        return effect;
    }

    // Works as one tick of the effect: the value is made from the effect's own giver and strength,
    // then given to the target.
    static void apply(KeepEffect* effect, BattleHero* target) {
        const auto value = BattleField::createEffectValue(effect->getAttacker(), target, effect->getFightEffect(),
                                                          effect->getSkillValue());
        target->setEffectValue(value);
        // Without this record the effect would have nothing to take back when it ends.
        effect->addEffectValue(value);
    }

    // Sets no round count; clearing by round leaves such an effect in place, and it ends with its
    // giver.
    static KeepEffectRes::Row halo(FightEffect effect, uint32_t value, uint32_t animationId = 0) {
        return {.fightEffect = effect,
                .reserveType = kReserveUndo,
                .skillType = kSkillHalo,
                .keepValue = {value},
                .subAnimationId = animationId};
    }
};

TEST_F(LastingEffect, ExpiryTakesBackEveryApplicationUnlessTheyAreMeantToStay) {
    // Three applications add 20 percent of the original 1000 each, giving 1600 rather than a
    // compounded 1728. With two rounds the first clearing keeps the effect and the second removes
    // it.
    for (const auto& [reserve, attackAfter] : {std::pair{kReserveUndo, 1000u}, {kReserveKeep, 1600u}}) {
        BattleHero* hero = fighter();
        KeepEffect* rage = lay(
            hero, hero, {.fightEffect = kEffectAddAtk, .reserveType = reserve, .roundCount = {2}, .keepValue = {20}});
        apply(rage, hero);
        hero->clearKeepEffectByRound();
        apply(rage, hero);
        EXPECT_EQ(hero->getCurProperty(kHeroAtk), 1600u);

        hero->clearKeepEffectByRound();
        EXPECT_EQ(hero->getKeepEffectCount(), 0);
        EXPECT_EQ(hero->getCurProperty(kHeroAtk), attackAfter);
    }
}

TEST_F(LastingEffect, OnlyTheStrongestOfAKindIsInForce) {
    BattleHero* hero = fighter();
    BattleHero* strongGiver = fighter();
    const KeepEffect* weak = lay(hero, hero, halo(kEffectAddCrit, 30));
    const KeepEffect* strong = lay(strongGiver, hero, halo(kEffectAddCrit, 50));
    // Equal strength does not displace the effect that is already in force, so the earlier 50
    // stays valid.
    const KeepEffect* equal = lay(hero, hero, halo(kEffectAddCrit, 50));
    // An effect with effectOverlay set takes no part in the contest and is valid beside the
    // strongest.
    const KeepEffect* stacking = lay(hero, hero, {.fightEffect = kEffectAddCrit, .effectOverlay = 1, .keepValue = {1}});
    EXPECT_FALSE(weak->getIsValid());
    EXPECT_TRUE(strong->getIsValid());
    EXPECT_FALSE(equal->getIsValid());
    EXPECT_TRUE(stacking->getIsValid());

    hero->clearKeepEffectByHero(strongGiver);
    // The next strongest takes over here. The pointer to the strong effect is not read again,
    // since that effect has left the list.
    hero->freshKeepEffect();
    EXPECT_FALSE(weak->getIsValid());
    EXPECT_TRUE(equal->getIsValid());
}

TEST_F(LastingEffect, APassiveEndsWithItsGiverAndWithNobodyElse) {
    BattleHero* hero = fighter();
    BattleHero* giver = fighter();
    BattleHero* namesake = fighter();
    giver->setItemId(3);
    // The shared item id shows that a giver is recognised as the very object, not by its id.
    namesake->setItemId(3);
    lay(giver, hero, halo(kEffectAddAtk, 10));
    lay(giver, hero, {.fightEffect = kEffectAddCrit, .roundCount = {9}});

    hero->clearKeepEffectByRound();
    hero->clearKeepEffectByHero(namesake);
    EXPECT_EQ(hero->getCurProperty(kHeroAtk), 1100u);
    hero->clearKeepEffectByHero(giver);
    EXPECT_EQ(hero->getCurProperty(kHeroAtk), 1000u);
    EXPECT_EQ(hero->getKeepEffectCount(), 1) << "an active skill's effect outlives its giver";
}

TEST_F(LastingEffect, ItsEndKillsNobody) {
    BattleHero* hero = fighter();
    BattleHero* giver = fighter();
    lay(giver, hero, halo(kEffectAddHp, 20));
    // Life stands at 1200 - 1199 = 1, less than the 200 to be taken back, so the removal has to
    // stop at 1.
    hero->reduceCurProperty(kHeroBattleHp, 1199);
    hero->clearKeepEffectByHero(giver);
    EXPECT_EQ(hp(hero), 1u);
}

TEST_F(LastingEffect, AStatusLandsByItsValue) {
    // Stun and silence land with their value as a percentage, while a change of attack lands even
    // at 0.
    EXPECT_EQ(perThousand([] { return BattleField::isHitKeepEffect(kEffectStun, 0); }), 0);
    EXPECT_NEAR(perThousand([] { return BattleField::isHitKeepEffect(kEffectSilence, 40); }), 400, 50);
    EXPECT_EQ(perThousand([] { return BattleField::isHitKeepEffect(kEffectStun, 100); }), 1000);
    EXPECT_TRUE(BattleField::isHitKeepEffect(kEffectAddAtk, 0));
}

TEST_F(LastingEffect, TheHaloShowsHelpHarmOrBoth) {
    BattleHero* hero = fighter();
    BattleHero* foe = fighter();
    lay(hero, hero, halo(kEffectAddAtk, 1, BattleHero::sm_usefulAniId));
    lay(foe, hero, halo(kEffectReduceAtk, 1, BattleHero::sm_harmfulAniId));
    // The result is the animation to switch to, with 0 meaning that the present one stays. Help
    // and harm together switch to the combined one.
    EXPECT_EQ(hero->addHaloAnimationId(BattleHero::sm_usefulAniId), BattleHero::sm_usefulAniId);
    EXPECT_EQ(hero->addHaloAnimationId(BattleHero::sm_usefulAniId), 0u);
    EXPECT_EQ(hero->addHaloAnimationId(BattleHero::sm_harmfulAniId), BattleHero::sm_multiAniId);
    EXPECT_EQ(hero->freshHaloAnimationId(), 0u);

    hero->clearKeepEffectByHero(foe);
    // The choice is made again from the effects still held, so with the foe's gone only the
    // helpful one is left.
    EXPECT_EQ(hero->freshHaloAnimationId(), BattleHero::sm_usefulAniId);
}

}  // namespace
