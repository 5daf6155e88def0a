/*
 * Walks a battle field through its states by hand and checks who acts when, how rounds and waves
 * end, and what the result then says. A test sets up a field, and step() moves it on by one update
 * while doing the jobs that the field leaves to its caller; the other helpers are loops around
 * step(). Fighters lose health only where a test takes it from them, so each outcome follows from
 * the kills and their moment. The drop tests at the end reuse this for monsters whose drop tables
 * they write themselves.
 */
#include "config/drop/DropHeroRes.h"
#include "config/story/MonsterRes.h"
#include "tests/battle/Arena.h"

using testing::ElementsAre;

namespace {

// Steps the field by hand: nobody is hurt unless the test does it.
class TurnOrder : public Arena {
protected:
    // No time passes in the update. Starting the round and bringing on the bench happen right
    // after the state that asks for them, and the state is read again for the result.
    BattleFieldState step() {
        m_field->updateBattle(0);
        if (m_field->getState() == kStateRoundBegin) m_field->updateRound();
        if (m_field->getState() == kStateSwapHeroes) {
            for (const BattleHero* dead : heroes().getDeadPos()) heroes().swapWaitToFight(dead);
            // Without this the same dead would be replaced again at the next swap.
            heroes().clearDeadPos();
        }
        return m_field->getState();
    }

    // Takes at least one step even if the field is in that state already, so calling it repeatedly
    // for kStateRoundBegin goes on by a round each time.
    void stepTo(BattleFieldState state) {
        // Ample for a full battle: with one fighter a side a round takes nine steps, so thirty
        // rounds take about 270.
        for (int i = 0; i < 1000; ++i) {
            if (step() == state) return;
        }
        FAIL() << "never reached state " << state;
    }

    // The next turns, as in "P0 E0 | P0": side and position, with a bar for each round end.
    std::string turns(int count) {
        std::string order;
        // The count is tested before the step, so the field stays in the last turn's attack. A
        // test can then look at the attacker or kill somebody in the middle of it, and the next
        // call goes on from there, with a leading bar if the round ends first.
        while (count > 0 && step() != kStateBattleOver) {
            if (m_field->getState() == kStateRoundEnd) order += "| ";
            if (m_field->getState() != kStateAttack) continue;
            order += m_field->getCurAtkSide() == kSidePlayer ? "P" : "E";
            order += std::to_string(m_field->getCurAtkPos()) + (--count > 0 ? " " : "");
        }
        return order;
    }

    // Leaves the field in the attack; the wave counts as won only once the test steps on.
    void winWave() {
        stepTo(kStateAttack);
        for (BattleHero* enemy : enemies().getFightMembers()) kill(enemy);
    }

    // Also works on a battle that is over, since further steps leave it so. The result is worked
    // out here and not by the steps before.
    const BattleStatus& finish() {
        stepTo(kStateBattleOver);
        m_field->calcBattleResult();
        return *StatusManage::getStatusManage()->getBattleStatus();
    }

    BattleTeam& heroes() const { return *m_field->getPlayerTeam(); }
    // Follows the current wave, so after a wave has changed this is another team.
    BattleTeam& enemies() const { return *m_field->getEnemyTeam(m_field->getCurWave()); }
};

TEST_F(TurnOrder, AWaveGoesThroughItsStates) {
    startField({0}, {{0}, {0}});
    std::vector<int> states;
    for (int i = 0; i < 15; ++i) states.push_back(step());
    // 3, 4, 5 occur once for each of the two turns of a round. Then 10 and 6 lead to 9, with which
    // the second round begins.
    EXPECT_THAT(states, ElementsAre(1, 2, 11, 9, 3, 4, 5, 3, 4, 5, 10, 6, 9, 3, 4));
    EXPECT_EQ(m_field->getCurRound(), 2u);

    kill(enemies().getFightMember(0));
    states.clear();
    for (int i = 0; i < 6; ++i) states.push_back(step());
    // The kill falls into a turn, which still ends with 5. The next wave comes in through 2, 11, 9
    // like the first, but without the 1 of the battle's start.
    EXPECT_THAT(states, ElementsAre(5, 12, 7, 2, 11, 9));
    EXPECT_EQ(m_field->getCurWave(), 2u);
    EXPECT_EQ(m_field->getCurRound(), 1u);
    // Waves count from 1, and this field has two; numbers outside give null.
    EXPECT_FALSE(m_field->getEnemyTeam(0));
    EXPECT_FALSE(m_field->getEnemyTeam(3));
}

TEST_F(TurnOrder, SidesAlternateByPosition) {
    startField({3, 0, 1}, {{1, 2, 4}});
    // Positions are gone through upwards, the player first at each: 0 has only P0, 1 has P1 and
    // E1, 2 has only E2, and so on. The order in which the fighters were given does not matter.
    EXPECT_EQ(turns(8), "P0 P1 E1 E2 P3 E4 | P0 P1");
}

TEST_F(TurnOrder, TheBenchEndsTheRoundOfAnEmptiedSideAndComesOn) {
    startField({1}, {{0, 2}});
    BattleHero* reserve = makeFighter();
    heroes().addWaitMember(reserve);
    EXPECT_EQ(turns(1), "E0");
    kill(heroes().getFightMember(1));
    // With its one fighter dead the player's side is empty, so the round ends before E2 has had
    // his turn. The reserve takes over position 1 and acts there in the next round.
    EXPECT_EQ(turns(3), "| E0 P1 E2");
    EXPECT_EQ(heroes().getFightMember(1), reserve);
}

TEST_F(TurnOrder, ARoundMayStartAtALateNewcomer) {
    startField({0, 4}, {{0}});
    heroes().addWaitMember(makeFighter());
    EXPECT_EQ(turns(2), "P0 E0");
    kill(heroes().getFightMember(4));
    // P0 still lives, so the round runs out first. The newcomer on position 4 then opens the next
    // round, which goes on upwards from him; P0 has to wait for the one after.
    EXPECT_EQ(turns(2), "| P4 | P0");
}

TEST_F(TurnOrder, AFighterKilledBetweenRoundsNeitherActsNorIsAttackedNorRevives) {
    startField({0, 1}, {{0}, {0}});
    stepTo(kStateRoundEnd);
    BattleHero* fallen = heroes().getFightMember(0);
    kill(fallen);
    EXPECT_EQ(turns(1), "E0");
    // turns() stopped inside E0's attack, so its targets are already chosen: the survivor, not the
    // fallen.
    EXPECT_THAT(m_field->getAttacker()->getBattleSkill()->getSkillEffect(0)->getSkillTarget(),
                ElementsAre(heroes().getFightMember(1)));

    // 1000 less 400 leaves 600, which the reset must bring back to 1000 for the living while the
    // dead stay dead.
    heroes().getFightMember(1)->reduceCurProperty(kHeroBattleHp, 400);
    m_field->resetHeroProperty();
    EXPECT_TRUE(fallen->isDead());
    EXPECT_EQ(hp(heroes().getFightMember(1)), 1000u);
}

TEST_F(TurnOrder, ASideWipedOutBetweenRoundsLeavesAnEmptyTurn) {
    startField({0}, {{0}});
    stepTo(kStateRoundEnd);
    kill(enemies().getFightMember(0));
    stepTo(kStateAttack);
    // The attack state is still passed through, but with nobody to act in it.
    EXPECT_FALSE(m_field->getAttacker());
    EXPECT_TRUE(finish().getIsWin());
}

TEST_F(TurnOrder, ThirtyRoundsWithoutADecisionLose) {
    startField({0}, {{0}});
    const BattleStatus& result = finish();
    EXPECT_EQ(m_field->getCurRound(), 30u);
    EXPECT_FALSE(result.getIsWin());
    EXPECT_EQ(result.getPassStar(), 0u);
    // A finished battle stays finished.
    EXPECT_EQ(step(), kStateBattleOver);
}

// The bench would otherwise fight a thirty-first round, and might win it.
TEST_F(TurnOrder, TheLastRoundCutShortByAnEmptiedSideLoses) {
    startField({0}, {{0, 1}});
    heroes().addWaitMember(makeFighter());
    for (int round = 0; round < 30; ++round) stepTo(kStateRoundBegin);
    EXPECT_EQ(turns(2), "P0 E0");
    // turns() has left the field in the second turn of round 30, so this kill empties the side
    // with the bench still full.
    kill(heroes().getFightMember(0));
    EXPECT_EQ(step(), kStateAttackResult);
    EXPECT_EQ(step(), kStateBattleOver);
    EXPECT_FALSE(finish().getIsWin());
}

// Won in round 6, a battle earns three stars, or two if somebody fell earlier. A fighter who falls
// once the last enemy is dead costs nothing, and from round 7 on one star is left.
TEST_F(TurnOrder, StarsRewardAQuickWinWithoutLosses) {
    const struct {
        int round;
        bool earlierLoss;
        bool lossInLastAttack;
        uint32_t stars;
    } cases[] = {{6, false, false, 3}, {6, true, false, 2}, {6, false, true, 3}, {7, false, false, 1}};
    for (const auto& test : cases) {
        startField({0, 1}, {{0}});
        if (test.earlierLoss) kill(heroes().getFightMember(1));
        for (int round = 0; round < test.round; ++round) stepTo(kStateRoundBegin);
        winWave();
        if (test.lossInLastAttack) kill(heroes().getFightMember(1));
        EXPECT_EQ(finish().getPassStar(), test.stars);
    }
}

TEST_F(TurnOrder, TheSkipRoundCountsOverAllWaves) {
    startField({0}, {{0}, {0}});
    m_field->setSkipEnable(true);
    m_field->setSkipRound(2);
    winWave();
    stepTo(kStateWaveBegin);
    EXPECT_FALSE(m_field->isSkipBattle());
    // The second wave starts again at round 1, but that is the second round fought in all, which
    // reaches the limit of 2.
    step();
    EXPECT_TRUE(m_field->isSkipBattle());
}

TEST_F(TurnOrder, TheTutorialStandsStillForEachDialogue) {
    startField({0}, {{0}}, BattleStatus::kBattleGuide);
    EXPECT_EQ(step(), kStateStart);
    m_field->nextGuideStep();
    stepTo(kStateWaveBegin);
    EXPECT_EQ(m_field->getGuideStep(), 2u);
    // Nobody has called nextGuideStep() since, so the field waits here.
    EXPECT_EQ(step(), kStateWaveBegin);
}

class Drops : public TurnOrder {
protected:
    static constexpr uint32_t kMonster = idOf(kResMonster, 1);
    static constexpr uint32_t kBox = idOf(kResDropConsume, 1);
    static constexpr uint32_t kCard = idOf(kResDropHero, 1);

    // The id that a fresh monster drops, or 0.
    static uint32_t roll() {
        // Starts a new monster for each roll, so that no earlier item can show through.
        BattleHero monster(nullptr);
        monster.setEnemy(true);
        monster.setMonsterId(kMonster);
        monster.createDropItem();
        return monster.getDropItem() ? monster.getDropItem()->getContentResId() : 0;
    }

    // Tests call this repeatedly for the same monster and rely on the latest table being used.
    static void setTable(IdList ids, IdList amounts, IdList weights) {
        add(ResPool::getMonsterResPool(),
            {.id = kMonster, .dropItemList = ids, .perItemAmountList = amounts, .perItemWeightList = weights});
    }
};

TEST_F(Drops, FollowTheirWeightsAsFarAsTheShortestListGoes) {
    // There are two amounts, so the third item is out of reach. Its 5000 of 10000 become the half
    // of all rolls that yield nothing.
    setTable({kBox, kCard, kBox + 1}, {1, 1}, {2000, 3000, 5000});
    EXPECT_NEAR(perThousand([] { return roll() == kBox; }), 200, 50);
    EXPECT_NEAR(perThousand([] { return roll() == kCard; }), 300, 50);
    EXPECT_NEAR(perThousand([] { return roll() == 0; }), 500, 50);
}

TEST_F(Drops, TheTutorialPassesOverCardsThatAreNeitherTheCaptainsNorPurple) {
    GuideManage::getManage()->setCurStep(GuideManage::kGuideFirstWin);
    addHero(1)->setResId(1002);
    player().setCaptain(1);
    add(ResPool::getDropHeroResPool(), {.id = kCard, .heroResId = 1001, .quality = kQualityBlue});
    add(ResPool::getDropHeroResPool(), {.id = kCard + 1, .heroResId = 1002});
    add(ResPool::getDropHeroResPool(), {.id = kCard + 2, .heroResId = 1003, .quality = kQualityPurple});

    // The full weight lies on a blue card of a kind other than the captain's. The roll passes it
    // over and takes the next that qualifies, although that one has weight 0; with none left it
    // gives nothing.
    setTable({kCard, kCard + 1}, {1, 1}, {10000, 0});
    EXPECT_EQ(roll(), kCard + 1);
    setTable({kCard, kCard + 2}, {1, 1}, {10000, 0});
    EXPECT_EQ(roll(), kCard + 2);
    setTable({kCard}, {1}, {10000});
    EXPECT_EQ(roll(), 0u);
}

TEST_F(Drops, ReachTheRecordOnlyAfterAWin) {
    setTable({kBox}, {7}, {10000});
    for (const bool win : {false, true}) {
        startField({0}, {{0}, {0}});
        for (const uint32_t wave : {1, 2}) {
            BattleHero* monster = m_field->getEnemyTeam(wave)->getFightMember(0);
            monster->setMonsterId(kMonster);
            monster->createDropItem();
        }
        winWave();
        stepTo(kStateWaveBegin);
        // Otherwise the second wave is still standing when the rounds run out, and the item won in
        // the first is lost with the battle.
        if (win) winWave();

        const BattleStatus& result = finish();
        EXPECT_EQ(result.getDropItemCount(), win ? 2 : 0);
        EXPECT_EQ(result.getDropItem(1).getContentSum(), win ? 7u : 0u);
    }
}

}  // namespace
