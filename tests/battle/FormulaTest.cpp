/*
 * Checks the arithmetic of single battle effects by building fighters with chosen properties,
 * asking BattleField for an effect value and comparing it with a figure worked out by hand. Where
 * an effect should change a fighter, the value goes through setEffectValue first and the property
 * is read back afterwards. The expected figures rest on Arena's default fighter, whose attack and
 * life come out as 1000, so changing those defaults shifts them. Chances are measured by counting
 * over many tries, and the last test moves on to a team whose positions grant bonuses.
 */
#include "model/battle/LineupStatus.h"
#include "tests/battle/Arena.h"

using testing::AllOf;
using testing::Gt;
using testing::Lt;

namespace {

class Formula : public Arena {
protected:
    // Leaves the target unchanged, because the value is read here and never handed to
    // setEffectValue.
    static int valueOf(const BattleHero* attacker, const BattleHero* target, FightEffect effect, int skillValue) {
        return BattleField::createEffectValue(attacker, target, effect, skillValue)->getValue();
    }
};

// Properties count in ten-thousandths and become factors on attack x skill value / 100, here 1000
// x 150 / 100 = 1500. A rise of 5000 against a reduction of 2500 gives 1500 x 1.5 x 0.75 = 1687.5,
// cut to 1687. A reduction of 10000 makes its factor 0, while 12000 would make it -0.2, which is
// replaced by 1.
TEST_F(Formula, DamageMultipliesItsFactors) {
    const struct {
        const char* name;
        Properties attacker;
        Properties target;
        HeroAtkType skillType;
        int damage;
    } cases[] = {
        {"plain", {}, {}, kAtkPhysical, 1500},
        {"sure crit", {{kHeroCrit, 10000}}, {}, kAtkPhysical, 3000},
        {"crit matched by tenacity", {{kHeroCrit, 10000}}, {{kHeroTenacity, 10000}}, kAtkPhysical, 1500},
        {"1.5 x 0.75", {{kHeroHurtAdd, 5000}}, {{kHeroHurtReduce, 2500}}, kAtkPhysical, 1687},
        {"physical", {}, {{kHeroPhyResist, 5000}, {kHeroRangeResist, 2500}}, kAtkPhysical, 750},
        {"ranged", {}, {{kHeroPhyResist, 5000}, {kHeroRangeResist, 2500}}, kAtkRange, 1125},
        {"wild meets magic resistance", {}, {{kHeroMagicResist, 7500}}, kAtkWild, 375},
        {"complete reduction", {}, {{kHeroHurtReduce, 10000}}, kAtkPhysical, 0},
        {"a negative factor counts as 1", {}, {{kHeroHurtReduce, 12000}}, kAtkPhysical, 1500},
    };
    for (const auto& test : cases) {
        BattleHero* attacker = fighter(test.attacker, {addSkill({.attackType = test.skillType})});
        BattleHero* target = fighter(test.target);
        // The row's attack type reaches the formula through the attacker's current skill, so one
        // must be decided before the value is made.
        attacker->decideSkill({attacker}, {target});
        EXPECT_EQ(valueOf(attacker, target, kEffectDamage, 150), test.damage) << test.name;
    }
}

TEST_F(Formula, AttackTypesAndFormationsCounterEachOther) {
    BattleHero* archer = fighter();
    BattleHero* mage = fighter();
    archer->setAtkType(kAtkRange);
    mage->setAtkType(kAtkMagic);
    EXPECT_EQ(valueOf(archer, mage, kEffectDamage, 100), 1200);
    EXPECT_EQ(valueOf(mage, archer, kEffectDamage, 100), 1000);

    // The formation's 25 percent multiplies with the bonus of range over magic: 1000 x 1.2 x 1.25
    // = 1500, where adding the two would give 1450.
    setWedge({.refrainList = {{kNormalLineup, 25}}});
    mage->joinLayout(kNormalLineup, 0);
    EXPECT_EQ(valueOf(archer, mage, kEffectDamage, 100), 1500);
    EXPECT_EQ(valueOf(mage, archer, kEffectDamage, 100), 1000);
}

TEST_F(Formula, OnlyALeadInDodgeMakesAttacksMiss) {
    const BattleHero* nimble = fighter({{kHeroDodge, 3000}});
    const BattleHero* sharp = fighter({{kHeroHit, 9000}});
    const auto misses = [](const BattleHero* attacker, const BattleHero* target, FightEffect effect) {
        return perThousand([&] {
            const auto value = BattleField::createEffectValue(attacker, target, effect, 10);
            return value->getIsMiss() && value->getValue() == 0;
        });
    };
    // A lead of 3000 in dodge should miss about 300 times in 1000. Such a count has a standard
    // deviation near 15, so a margin of 50 seldom fails by chance.
    EXPECT_THAT(misses(sharp, nimble, kEffectDamage), AllOf(Gt(250), Lt(350)));
    EXPECT_THAT(misses(sharp, nimble, kEffectReduceAtk), AllOf(Gt(250), Lt(350)));
    EXPECT_EQ(misses(sharp, nimble, kEffectHeal), 0);
    EXPECT_EQ(misses(nimble, nimble, kEffectDamage), 0);
}

TEST_F(Formula, AHealStopsAtTheMaximumAndNeverRevives) {
    const BattleHero* healer = fighter({{kHeroAtk, 200}, {kHeroHeal, 5000}});
    BattleHero* patient = fighter({{kHeroBeHealed, 2500}});
    const auto heal = [&] {
        patient->setEffectValue(BattleField::createEffectValue(healer, patient, kEffectHeal, 100));
        return hp(patient);
    };

    patient->reduceCurProperty(kHeroBattleHp, 600);
    // The heal is 200 x 1.5 x 1.25 = 375, from the healer's bonus and the patient's own. The next
    // one would reach 1150 and stops at 1000.
    EXPECT_EQ(heal(), 400 + 375u);
    EXPECT_EQ(heal(), 1000u);
    patient->addCurProperty(kHeroBattleHp, 50);
    EXPECT_EQ(heal(), 1000u);
    kill(patient);
    EXPECT_EQ(heal(), 0u);
}

TEST_F(Formula, OtherEffectsChangeTheirProperty) {
    // Attack and life move by a percentage of 1000, but rates gain points: 500 + 30 x 100 = 3500
    // crit. The effect is a plain number so that the table can also hold 150, which changes
    // nothing.
    const struct {
        uint32_t effect;
        HeroProperty property;
        uint32_t after;
    } cases[] = {
        {kEffectAddAtk, kHeroAtk, 1300},
        {kEffectReduceAtk, kHeroAtk, 700},
        {kEffectAddCrit, kHeroCrit, 3500},
        {kEffectReduceCrit, kHeroCrit, 0},
        {kEffectAddHp, kHeroBattleHp, 1300},
        {kEffectReduceHp, kHeroBattleHp, 700},
        {kEffectAddSuckBlood, kHeroSuckBloodRate, 3000},
        {kEffectStun, kHeroStun, 1},
        {kEffectSilence, kHeroSilence, 1},
        {kEffectUnused, kHeroBattleHp, 1000},
        {150, kHeroBattleHp, 1000},
    };
    for (const auto& test : cases) {
        BattleHero* target = fighter({{kHeroCrit, 500}});
        target->setEffectValue(BattleField::createEffectValue(fighter(), target, FightEffect(test.effect), 30));
        EXPECT_EQ(target->getCurProperty(test.property), test.after) << test.effect;
    }
}

TEST_F(Formula, BattleHpFollowsTheMaximum) {
    BattleHero* hero = fighter();
    // Current life keeps its share of the maximum: 500 of 1000 becomes 600 of 1200, then 600 x 700
    // / 1200 = 350.
    hero->reduceCurProperty(kHeroBattleHp, 500);
    hero->addCurProperty(kHeroHp, 200);
    EXPECT_EQ(hp(hero), 600u);
    hero->reduceCurProperty(kHeroHp, 500);
    EXPECT_EQ(hp(hero), 350u);
    EXPECT_EQ(hero->getCurProperty(kHeroHp), 700u);
}

TEST_F(Formula, StolenLifeIsPaidOutOnceAndMayOverheal) {
    BattleHero* vampire = fighter();
    vampire->addCurProperty(kHeroSuckBloodRate, 100);
    const auto hit = BattleField::createEffectValue(vampire, fighter(), kEffectDamage, 100);
    BattleField::calcSuckBloodValue(vampire, hit);
    BattleField::calcSuckBloodValue(vampire, hit);

    // Both hits are saved up and paid as one value, 200 in all, which lifts full life past its
    // maximum. Creating that value empties the store, so a second request yields nothing.
    vampire->setEffectValue(BattleField::createSuckBloodEffectValue(vampire));
    EXPECT_EQ(hp(vampire), 1200u);
    EXPECT_FALSE(BattleField::createSuckBloodEffectValue(vampire));
}

TEST_F(Formula, HarderHitsGiveMoreSync) {
    const std::pair<uint32_t, uint32_t> gains[] = {{0, 5},    {49, 5},   {50, 10},  {100, 15}, {150, 20},
                                                   {299, 30}, {300, 40}, {499, 40}, {500, 55}, {90'000'000, 55}};
    for (const auto& [damage, gain] : gains) {
        // A new fighter for each row, because sync adds up from hit to hit.
        BattleHero* hero = fighter();
        hero->addHurtSanRate(damage);
        EXPECT_EQ(hero->getSync(), gain) << damage;
    }
}

TEST_F(Formula, AFighterGetsTheBonusOfThePositionItTakes) {
    // The first number of an entry is a row, not a position: position 3 stands in row 2 and gets
    // the 50 percent life. Level 2 picks the third figure, so the front fighter gains 15 percent
    // attack.
    setWedge({.effectList = {{0, kHeroAtk, {5, 10, 15}}, {2, kHeroHp, {0, 0, 50}}}});
    Lineup& learnt = *StatusManage::getStatusManage()->getLineupStatus()->getLineup(0);
    learnt.setResId(kWedge);
    learnt.setLevel(2);

    const auto team = makeTeam({0, 3}, false);
    EXPECT_EQ(team->getFightMember(0)->getCurProperty(kHeroAtk), 1150u);
    EXPECT_EQ(team->getFightMember(3)->getCurProperty(kHeroAtk), 1000u);
    EXPECT_EQ(hp(team->getFightMember(3)), 1500u);

    BattleHero* reserve = makeFighter({{kHeroHp, 2000}});
    team->addWaitMember(reserve);
    kill(team->getFightMember(3));
    team->updateMember();
    EXPECT_EQ(team->swapWaitToFight(team->getDeadPos().front()), 1);
    EXPECT_EQ(team->getFightMember(3), reserve);
    // The reserve arrives with its own 2000 life and gains the position's half as well, in maximum
    // and current life alike.
    EXPECT_EQ(hp(reserve), 3000u);
}

}  // namespace
