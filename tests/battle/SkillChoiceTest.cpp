/*
 * Checks how a fighter chooses its skill and how a skill chooses its targets. For the first,
 * fighters get skills with chosen costs, chances and rests, and decideSkill is called as a turn
 * would; sync, used skills and rests carry over between calls on the same fighter. For the second,
 * getTarget is asked directly with lists of allies and enemies, and it remembers its last result
 * for the rule that reuses it. Positions form rows of 0, then 1 and 2, then 3 and 4.
 */
#include "tests/battle/Arena.h"

#include <set>

using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

class SkillChoice : public Arena {
protected:
    // The id of the skill that the fighter takes, or 0.
    uint32_t act(BattleHero* hero) {
        // The only enemy is a new default fighter, so a skill aimed at a row behind the front
        // finds nobody and cannot be taken.
        hero->decideSkill({hero}, {fighter()});
        return hero->getBattleSkill() ? hero->getBattleSkill()->getSkillRes()->getResId() : 0;
    }

    FighterList line(const IdList& lives) {
        FighterList fighters;
        // The list's size before the push serves as the position, so the first fighter stands at
        // 0.
        for (const uint32_t life : lives) fighters.push_back(fighter({{kHeroHp, life}}, {}, fighters.size()));
        return fighters;
    }

    static IdList positionsOf(const FighterList& fighters) {
        IdList positions;
        for (const BattleHero* hero : fighters) positions.push_back(hero->getLayoutPos());
        return positions;
    }
};

TEST_F(SkillChoice, TakesTheCostliestSkillThatPassesEveryTest) {
    const uint32_t normal = addSkill({});
    const uint32_t cheap = addSkill({.sync = 40});
    const uint32_t unlucky = addSkill({.sync = 80, .chance = 0});
    const uint32_t aimless = addSkill({.sync = 60, .target = kTargetEnemyThirdRow});
    const uint32_t ultimate = addSkill({.sync = 90});
    BattleHero* hero = fighter({}, {normal, unlucky, cheap, aimless, ultimate});

    // With 85 sync the ultimate at 90 is too dear, the skill at 80 has no chance and the one at 60
    // has no target. The one at 40 is left, and 85 - 40 = 45.
    hero->addSanRate(85);
    EXPECT_EQ(act(hero), cheap);
    EXPECT_EQ(hero->getSync(), 45u);
    EXPECT_FALSE(hero->isUltimateSkill());

    EXPECT_EQ(act(hero), normal) << "a skill is used once a round";
    // A normal attack costs nothing and earns 10, so 45 becomes 55.
    EXPECT_EQ(hero->getSync(), 55u);

    // Sync stops at 100 however much is added, hence 100 - 90 = 10 after the ultimate.
    hero->addSanRate(500);
    EXPECT_EQ(act(hero), ultimate);
    EXPECT_EQ(hero->getSync(), 10u);
    EXPECT_TRUE(hero->isUltimateSkill());
}

TEST_F(SkillChoice, ASkillRestsForItsCoolDown) {
    const uint32_t normal = addSkill({});
    const uint32_t slow = addSkill({.coolRound = 2});
    BattleHero* hero = fighter({}, {normal, slow});
    // Used in the first round, the slow skill rests for the second and third and is ready in the
    // fourth. One pass of the loop is one round.
    for (const uint32_t expected : {slow, normal, normal, slow}) {
        EXPECT_EQ(act(hero), expected);
        hero->freshCoolRound();
    }
}

TEST_F(SkillChoice, StunStopsAFighterUnlessItIsSilencedToo) {
    const uint32_t normal = addSkill({});
    BattleHero* hero = fighter({}, {normal, addSkill({})});
    hero->addCurProperty(kHeroStun, 1);
    EXPECT_EQ(act(hero), 0u);
    // Silence limits the fighter to its first skill and overrides the stun, so it makes a normal
    // attack after all.
    hero->addCurProperty(kHeroSilence, 1);
    EXPECT_EQ(act(hero), normal);

    // The id belongs to no skill, so even a silenced fighter has nothing to fall back on and takes
    // none.
    BattleHero* unskilled = fighter({}, {4242});
    unskilled->addCurProperty(kHeroSilence, 1);
    EXPECT_EQ(act(unskilled), 0u);
}

TEST_F(SkillChoice, EachRuleFindsItsTargets) {
    const FighterList allies = line({900, 300, 300, 700, 900});
    const FighterList enemies = line({1, 1, 1, 1, 1});
    // The order of the rows matters, because kTargetPrevious repeats the last result that the same
    // fighter got. It first follows the three weakest, then a rule that finds nobody. Of the two
    // allies with 300 life the earlier counts as the weakest.
    const struct {
        uint32_t rule;
        bool hostile;
        IdList positions;
    } cases[] = {
        {kTargetNearestEnemy, true, {0}},
        {kTargetEnemyFrontRow, true, {0}},
        {kTargetEnemySecondRow, true, {1, 2}},
        {kTargetEnemyThirdRow, true, {3, 4}},
        {kTargetAllEnemies, true, {0, 1, 2, 3, 4}},
        {kTargetAllyFrontRow, false, {0}},
        {kTargetAllySecondRow, false, {1, 2}},
        {kTargetAllyThirdRow, false, {3, 4}},
        {kTargetWeakestAlly, false, {1}},
        {kTargetThreeWeakestAllies, false, {1, 2, 3}},
        {kTargetPrevious, false, {1, 2, 3}},
        {kTargetAllAllies, false, {0, 1, 2, 3, 4}},
        {kTargetSelf, false, {4}},
        {kTargetUnused, false, {}},
        {kTargetPrevious, false, {}},
        {17, false, {}},
    };
    for (const auto& test : cases) {
        FighterList expected;
        for (const uint32_t pos : test.positions) expected.push_back((test.hostile ? enemies : allies)[pos]);
        // The fighter at position 4 asks throughout, which is why kTargetSelf expects 4.
        EXPECT_THAT(allies[4]->getTarget(SkillTarget(test.rule), allies, enemies), ElementsAreArray(expected))
            << test.rule;
    }
}

TEST_F(SkillChoice, TheNearestEnemyIsInTheForemostRow) {
    const FighterList allies = line({1, 1, 1, 1, 1});
    const FighterList enemies = line({1, 1, 1, 1, 1});
    const auto nearest = [&](int attacker, const FighterList& standing) {
        return positionsOf(allies[attacker]->getTarget(kTargetNearestEnemy, allies, standing));
    };
    // Without the front enemy the second row is the foremost one, so attackers choose between
    // positions 1 and 2.
    const FighterList backRows(enemies.begin() + 1, enemies.end());
    EXPECT_EQ(nearest(1, backRows), IdList{1});
    EXPECT_EQ(nearest(4, backRows), IdList{2});
    EXPECT_EQ(nearest(0, backRows), IdList{1}) << "the first of two that are equally far";
    // The enemy at 3 stands a row further back and is not considered, wherever the attacker
    // stands.
    EXPECT_EQ(nearest(1, {enemies[2], enemies[3]}), IdList{2});
    EXPECT_THAT(nearest(0, {}), IsEmpty());
}

TEST_F(SkillChoice, RandomPicksDifferAndReachEveryone) {
    const FighterList enemies = line({1, 1, 1, 1, 1});
    BattleHero* hero = fighter();
    std::set<BattleHero*> everPicked;
    // A set drops duplicates, so a size of 3 in all 1000 tries means that no enemy was picked
    // twice at once.
    EXPECT_EQ(1000, perThousand([&] {
                  const FighterList picks = hero->getTarget(kTargetThreeEnemies, {hero}, enemies);
                  everPicked.insert(picks.begin(), picks.end());
                  return std::set(picks.begin(), picks.end()).size() == 3;
              }));
    EXPECT_EQ(everPicked.size(), enemies.size());
    // Fewer enemies than the rule asks for simply give a shorter list.
    EXPECT_EQ(hero->getTarget(kTargetTwoEnemies, {hero}, {enemies[0]}), FighterList{enemies[0]});

    // This enemy was the last result. Once dead it is left out, so the remembered list comes back
    // empty.
    kill(enemies[0]);
    EXPECT_THAT(hero->getTarget(kTargetPrevious, {hero}, {}), IsEmpty());
}

TEST_F(SkillChoice, StepsOfOneNumberPlayTogether) {
    const uint32_t step = addSkill({});
    // The unknown 4242 is dropped, which leaves three effects with the numbers 1, 1 and 2. An
    // effect continues when the next one has its number, so only the first does.
    const SkillRes res({.skillEffectList = {step, step, step, 4242}, .skillEffectIndexList = {1, 1, 2, 3}});
    const BattleSkill skill(res, 0);
    ASSERT_EQ(skill.getSkillEffectCount(), 3);
    EXPECT_TRUE(skill.getSkillEffect(0)->getIsContinue());
    EXPECT_FALSE(skill.getSkillEffect(1)->getIsContinue());
    EXPECT_FALSE(skill.getSkillEffect(2)->getIsContinue());
}

}  // namespace
