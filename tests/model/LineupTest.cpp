/*
 * Checks how a formation, meaning a team and a bench, keeps its slots between battles. Two views
 * must agree: the heroes the player has in each line and the order saved in LineupStatus. A battle
 * takes its layout from createFightStatus, the player's choice returns through setFightStatus, and
 * syncSaveHeroList then tells whether the own order differs from the saved one and has to be sent.
 */
#include <gtest/gtest.h>
#include <utility>

#include "model/battle/LineupStatus.h"
#include "model/story/StatusManage.h"
#include "tests/model/SmallGame.h"

namespace {

using Formation = std::pair<IdList, IdList>;  // team and bench

class Formations : public SmallGame {
protected:
    static LineupStatus& lineup() { return *StatusManage::getStatusManage()->getLineupStatus(); }

    // Gives the player and the saved formation the same lists, so a test starts with nothing left
    // to send.
    static void standIn(const Formation& formation, uint32_t lineupId = kNormalLineup) {
        player().setMasterHeroList(formation.first);
        player().setSlaveHeroList(formation.second);
        lineup().setSaveHeroList(lineupId, formation.first, formation.second);
    }

    static Formation own() {
        Formation formation;
        lineup().getOwnHeroList(formation.first, formation.second);
        return formation;
    }

    static Formation offered() {
        Formation formation;
        uint32_t lineupId = 0;
        lineup().createFightStatus(lineupId, formation.first, formation.second);
        return formation;
    }

    // Takes the formation by value because setFightStatus writes to the team it is given, cutting
    // empty slots off its end; the rows of a test table stay as they are.
    static void confirm(Formation formation, uint32_t lineupId = kNormalLineup) {
        lineup().setFightStatus(lineupId, formation.first, formation.second);
    }
};

TEST_F(Formations, HeroesKeepTheirSavedSlotsAndNewcomersFillTheGaps) {
    // In the first row 1, 3 and 8 keep their slots, 4 takes the one 2 left and 9 the one 7 left.
    // The second drops the sixth hero, as a team holds five. In the third, saved lists that are
    // too long do no harm: 12 keeps slot 1, while 1, saved beyond the fifth slot, fills the gap at
    // 0.
    const struct {
        Formation saved, now, own;
    } cases[] = {
        {{{1, 2, 3}, {7, 8}}, {{1, 3, 4}, {8, 9}}, {{1, 4, 3}, {9, 8}}},
        {{}, {{1, 2, 3, 4, 5, 6}, {}}, {{1, 2, 3, 4, 5}, {}}},
        {{{11, 12, 13, 14, 15, 16, 1}, {21, 22, 23, 24, 7}}, {{1, 12}, {7}}, {{1, 12}, {7}}},
    };
    for (const auto& row : cases) {
        lineup().setSaveHeroList(kNormalLineup, row.saved.first, row.saved.second);
        lineup().orderOwnHeroList(row.now.first, row.now.second);
        EXPECT_EQ(own(), row.own);
    }
}

// Four heroes fall back to kNormalLineup whatever formation was asked for, and five in
// kNormalLineup move up to kDefineLineup. A full team keeps a formation it already has.
TEST_F(Formations, OnlyAFullTeamStandsInAFormation) {
    standIn({{1, 2, 3, 4}, {}}, kDefineLineup + 1);
    EXPECT_EQ(lineup().getLineupResId(), kNormalLineup);
    EXPECT_FALSE(lineup().syncSaveHeroList()) << "a change to the normal formation is not sent";
    standIn({{1, 2, 3, 4, 5}, {}}, kNormalLineup);
    EXPECT_EQ(lineup().getLineupResId(), kDefineLineup);
    EXPECT_TRUE(lineup().syncSaveHeroList());
    standIn({{1, 2, 3, 4, 5}, {}}, kDefineLineup + 1);
    EXPECT_EQ(lineup().getLineupResId(), kDefineLineup + 1);
    EXPECT_EQ(lineup().getLineup(LineupStatus::kLineupCount), nullptr);
}

TEST_F(Formations, OnlyTheOrderOfABattleCarriesOver) {
    constexpr uint32_t kAssist = 99;
    const Formation standing{{1, 2, 3}, {4, 5}};
    // Swaps between team and bench are undone, moves within a line are kept. From {1, 2, 3} and
    // {4, 5}, the fight {4, 1, 5} and {2, 3} has 4 in team slot 0; 4 belongs to bench slot 0,
    // where 2 now sits, so 2 takes team slot 0. In the same way 3 replaces 5, giving {2, 1, 3} and
    // {4, 5}.
    const struct {
        uint32_t assist;
        Formation fight, own;
    } cases[] = {
        {0, {{3, 1, 2}, {5, 4}}, {{3, 1, 2}, {5, 4}}},
        {0, {{1, 4, 3}, {2, 5}}, standing},
        {0, {{4, 1, 5}, {2, 3}}, {{2, 1, 3}, {4, 5}}},
        {0, {{1, 0, 3}, {4, 5, 2}}, standing},
        {kAssist, {{2, 1, 3}, {4, 5, kAssist}}, {{2, 1, 3}, {4, 5}}},
        {kAssist, {{1, 2, kAssist}, {4, 5, 3}}, standing},
        {kAssist, {{4, 2, kAssist}, {1, 5, 3}}, standing},
        // None of these is a rearrangement, and none may hang.
        {0, {{1, 2, 77}, {4, 5}}, standing},
        {0, {{4, 4, 4}, {5}}, standing},
        {kAssist, {{2, 1, kAssist}, {4, 5}}, standing},
    };
    for (const auto& row : cases) {
        // The rows share one lineup, so the standing formation is put back first; otherwise the
        // order {3, 1, 2} from row 0 would be the base for row 1.
        standIn(standing);
        lineup().setFriendHeroId(row.assist);
        confirm(row.fight);
        EXPECT_EQ(own(), row.own) << &row - cases;
        EXPECT_EQ(lineup().syncSaveHeroList(), row.own != standing) << &row - cases;
        EXPECT_FALSE(lineup().getHasFriendHero());
    }
    EXPECT_EQ(LineupStatus::recoverHeroList({1, 2}, {2, 1}, {}, 1), -1);
}

// Gaps inside the team are kept, those at its end are cut when it is stored and filled up to five
// slots when it is offered. Once the team holds other heroes, the old layout no longer fits and
// the plain list is offered.
TEST_F(Formations, TheLastLayoutIsOfferedAgainWithItsGaps) {
    standIn({{1, 2}, {}});
    IdList team{1, 0, 2, 0, 0};
    lineup().setFightStatus(kNormalLineup, team, {});
    EXPECT_EQ(team, (IdList{1, 0, 2}));
    EXPECT_EQ(offered().first, (IdList{1, 0, 2, 0, 0}));
    standIn({{1, 3}, {}});
    EXPECT_EQ(offered().first, (IdList{1, 3}));
}

TEST_F(Formations, ARefusedArrangementGivesWayToTheSavedOne) {
    standIn({{1, 2, 3}, {4, 5}});
    confirm({{3, 1, 2}, {5, 4}});
    ASSERT_TRUE(lineup().syncSaveHeroList());
    // Has to undo two things: the own order and the layout last confirmed. Were the second left,
    // the next battle would offer {3, 1, 2} again.
    lineup().restoreSaved();
    EXPECT_EQ(own(), Formation({1, 2, 3}, {4, 5}));
    EXPECT_EQ(offered(), Formation({1, 2, 3}, {4, 5})) << "the slots last confirmed are not offered again";
    EXPECT_FALSE(lineup().syncSaveHeroList());
}

// The assist hero is added at the end of the bench. Once confirmed, 99 stays in the fight status
// for the battle under way, but the next offer is without it.
TEST_F(Formations, AnAssistHeroIsOfferedForOneBattle) {
    standIn({{1, 2}, {3}});
    lineup().setFriendHeroId(99);
    EXPECT_EQ(offered(), Formation({1, 2}, {3, 99}));
    confirm({{1, 99}, {3, 2}});

    Formation fight;
    uint32_t lineupId = 0;
    lineup().getFightStatus(lineupId, fight.first, fight.second);
    EXPECT_EQ(fight, Formation({1, 99}, {3, 2}));
    EXPECT_EQ(offered(), Formation({1, 2}, {3}));
}

}  // namespace
