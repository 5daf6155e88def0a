/*
 * Films attack actions frame by frame and checks the track of the hero's card: a point it must
 * pass, its largest scale and leftmost tilt, and its return home. A second test plays moves that
 * have no distance to cover, at first with frames that take no time.
 */
#include "tests/battle/StagedAttack.h"

using stage::Vec2;

namespace {

using AttackMove = StagedAttack;

TEST_F(AttackMove, EachReachesItsPointAndComesHome) {
    const struct {
        SkillAction action;
        Vec2 passes;
        float largestScale;
        float furthestLeftTilt;
    } cases[] = {
        {kActionMoveAheadHit, kEnemyHomes[0] - Vec2(0, 50), 2, -25},
        {kActionJump, kHome + Vec2(0, 50), 1.1f, 0},
        {kActionFallBackMoveAheadHit, kHome - Vec2(0, 150), 2, -25},
        {kActionSkewJumpSway, kHome + Vec2(40, 200), 1.1f, -30},
        {kActionJumpRotate3D, kHome + Vec2(0, 100), 1.1f, 0},
        {kActionLineUpCenterJump, {360, 992}, 2, 0},
        {kActionCenterJump, {360, 640}, 2, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.action);
        // The second argument is 1, 2 or 3 depending on the action's number, while the expected
        // figures do not depend on it.
        film({addEffect({.attackAction = test.action})}, 1 + test.action % 3);
        const Track& card = track("hero");
        // The comparison is exact, so the point must be the card's place in some filmed frame;
        // crossing it between two frames is not enough.
        EXPECT_NE(std::ranges::find(card, test.passes, &Sighting::position), card.end());
        EXPECT_EQ(std::ranges::max(card, {}, &Sighting::scale).scale, test.largestScale);
        EXPECT_EQ(std::ranges::min(card, {}, &Sighting::rotation).rotation, test.furthestLeftTilt);
        EXPECT_EQ(card.back().position, kHome);
        EXPECT_EQ(card.back().scale, 1);
        EXPECT_EQ(card.back().rotation, 0);
    }
}

TEST_F(AttackMove, AWayOfNoLengthSurvivesFramesOfNoLength) {
    // The player's hero charges at the enemy's place of the same number, whoever the target is.
    add(ResPool::getLineupResPool(), {.id = kFormation, .pointList = {{3, 4}, {1, 1}, {5, 0}}});
    for (const SkillAction action : {kActionMoveAheadHit, kActionCenterJump}) {
        stageAttack({.skillEffectList = {addEffect({.skillTarget = kTargetSelf, .attackAction = action})}});
        // Dividing by the way's length or by the frame's time could give a scale that is not a
        // number, which would fail the comparison with 1.
        for (int frame = 0; frame < 10; ++frame) stepFrame(0);
        filmUntil(kStateAttackResult);
        EXPECT_EQ(track("hero").back().scale, 1);
    }
}

}  // namespace
