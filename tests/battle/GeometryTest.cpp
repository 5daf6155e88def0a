/*
 * Checks the pure geometry behind battle animations: moving a point towards its end, cutting a
 * flight into steps, and finding anchor points on a card or the screen. The functions get plain
 * numbers and need no fighter or running battle. Many rows are edge cases, such as a way of no
 * length or a speed that is not a number.
 */
#include <gtest/gtest.h>

#include "battle/BattleControl.h"
#include "battle/BattleGeometry.h"

using stage::Vec2;

namespace {

using Anchor = SubAnimationRes::AnchorPoint;

TEST(Geometry, EachAxisHeadsForItsEndAndStopsThere) {
    // The direction comes from begin and end, so the sign of the speed does not matter: -5 still
    // moves x from 10 to 15.
    EXPECT_EQ(getNextPos({0, 0}, {100, -100}, {10, -10}, {-5, 5}), Vec2(15, -15));
    EXPECT_EQ(getNextPos({0, 0}, {100, -100}, {98, -10}, {5, 5}), Vec2(100, -15));
    // An axis whose begin and end agree jumps to that value even at speed 0, so it cannot keep a
    // flight from arriving.
    EXPECT_EQ(getNextPos({7, 0}, {7, 50}, {30, 0}, {0, INFINITY}), Vec2(7, 50));
    EXPECT_EQ(getNextValue(0, 9, 0, NAN), 9);
}

TEST(Geometry, AFlightTakesAStepForEachCellItTouches) {
    // A cell that is only begun costs a whole step, so half a unit takes one.
    const std::pair<Vec2, int> steps[] = {{{100, 0}, 3}, {{40, -40}, 1}, {{0.5, 0}, 1}, {{0, 0}, 0}};
    for (const auto& [way, count] : steps) EXPECT_EQ(BattleControl::getMoveStep({}, way), count);
    // The speed is the way divided by its steps, here (30, -120) / 3. A way of no length has 0
    // steps and must give a zero speed instead of dividing by 0.
    EXPECT_EQ(BattleControl::getMoveSpeed({}, {30, -120}), Vec2(10, -40));
    EXPECT_EQ(BattleControl::getMoveSpeed({5, 5}, {5, 5}), Vec2());
}

TEST(Geometry, OnlyTheFirstGridOfAnchorsIsMirroredForTheEnemy) {
    const struct {
        uint32_t anchor;
        Vec2 player;
        Vec2 enemy;
    } cases[] = {{7, {-64, 82}, {-64, -82}},
                 {17, {-64, 82}, {-64, 82}},
                 {2, {0, -82}, {0, 82}},
                 {16, {64, 0}, {64, 0}},
                 {10, {}, {}},
                 {15, {}, {}},
                 {21, {}, {}}};
    for (const auto& test : cases) {
        EXPECT_EQ(BattleControl::getAnchorPointPos(kSidePlayer, Anchor(test.anchor), getCardSize()), test.player);
        EXPECT_EQ(BattleControl::getAnchorPointPos(kSideEnemy, Anchor(test.anchor), getCardSize()), test.enemy);
    }
}

TEST(Geometry, ABaseAnchorLiesOnTheCardOrTheScreen) {
    // The same anchor is measured by half a card for a target and by 360 x 640 for the field,
    // while kPointOwnSide leaves the point at zero.
    const std::pair<SubAnimationRes::PlayPoint, Vec2> cases[] = {{SubAnimationRes::kPointTarget, {-64, -82}},
                                                                 {SubAnimationRes::kPointField, {-360, -640}},
                                                                 {SubAnimationRes::kPointOwnSide, {}}};
    for (const auto& [base, expected] : cases) {
        Vec2 point;
        BattleControl::changeBaseAnchor(base, point, Anchor(17), kSidePlayer);
        EXPECT_EQ(point, expected);
    }
}

}  // namespace
