// The gestures that attacks are made of. A card that grows reads as a card in the air.
#include "battle/BattleControl.h"

#include "battle/BattleGeometry.h"
#include "battle/simulation/BattleLayout.h"

using namespace stage;

namespace {

constexpr float kChargeCell = 60;
constexpr float kLeapCell = 45;
constexpr float kSkewCell = 20;

constexpr float kPeakScale = 2;
constexpr float kHoverScale = 1.5f;
constexpr float kHopScale = 1.1f;

// Any part of a cell takes a tick.
int ticksFor(Vec2 way, float cell) {
    // The longer axis decides. A way of (130, 40) in cells of 60 gives 2.17 + 0.99, cut to 3
    // ticks; exactly 120 gives 2.99, cut to 2. An empty way gives 0 ticks, which `rateFor` has to
    // expect.
    return static_cast<int>(std::max(std::abs(way.x), std::abs(way.y)) / cell + 0.99f);
}

// A change that has no tick to itself is made at once. Infinity would turn into NaN in a tick of no length.
float rateFor(float change, int ticks) {
    constexpr float kAtOnce = 1e9f;
    return ticks > 0 ? change / static_cast<float>(ticks) : kAtOnce;
}

// Each axis gets its own rate, so that both arrive on the same tick: (120, 60) in 2 ticks moves by
// (60, 30).
Vec2 speedFor(Vec2 way, int ticks) {
    return {rateFor(way.x, ticks), rateFor(way.y, ticks)};
}

// The opponent is looked up in the fighter's own wave.
FighterAddress opponentAt(const FighterAddress& fighter, uint32_t pos) {
    return {fighter.side == kSidePlayer ? kSideEnemy : kSidePlayer, fighter.wave, static_cast<int>(pos)};
}

}  // namespace

// Steps back from home, against the fighter's forward direction, and stays there.
// `buildFallBackMoveAhead` takes off from that very point when it is given the same distance.
Script BattleControl::buildFallBack(const FighterAddress& fighter, float distance) {
    const Vec2 home = getCoordinate(fighter);
    const Vec2 way(0, -distance * forwardOf(fighter.side));
    return sequence(buildHeroToTopScript(fighter),
                    buildHeroMoveScript(fighter, home, home + way, speedFor(way, ticksFor(way, kLeapCell))));
}

// Charges from behind home to the target and puts the return into `back`. The charge ends at
// `kHoverScale` and the return begins there, so `back` must play after the returned script.
Script BattleControl::buildFallBackMoveAhead(RZScript* back, const FighterAddress& fighter, uint32_t targetPos,
                                             float backDistance) {
    const Vec2 home = getCoordinate(fighter);
    const Vec2 target = getCoordinate(opponentAt(fighter, targetPos));

    const int backTicks = ticksFor(target - home, kChargeCell);
    // The rate is worked out for the half unit between `kHoverScale` and `kPeakScale`: with 6
    // ticks it is 0.5 / 3, about 0.17 a tick. A single tick halves to 0, and the scale changes at
    // once.
    const float backRate = rateFor(0.5f, backTicks / 2);
    back->addSubScript(buildHeroMoveScript(fighter, target, home, speedFor(target - home, backTicks)));
    back->addSubScript(sequence(buildHeroScaleScript(fighter, kHoverScale, kPeakScale, backRate),
                                buildHeroScaleScript(fighter, kPeakScale, 1, backRate)));

    const Vec2 start = home - Vec2(0, backDistance * forwardOf(fighter.side));
    const int ticks = ticksFor(target - start, kChargeCell);
    return sequence(
        buildHeroToTopScript(fighter),
        parallel(buildHeroMoveScript(fighter, start, target, speedFor(target - start, ticks)),
                 sequence(buildHeroScaleScript(fighter, 1, kPeakScale, rateFor(1, 3 * (ticks / 2))),
                          buildHeroScaleScript(fighter, kPeakScale, kHoverScale, rateFor(0.5f, ticks / 3)))));
}

// Starts on the target's place at `kHoverScale`, as `buildFallBackMoveAhead` leaves the card.
// `back` restores that same state, so these parts must play before that gesture's own return.
Script BattleControl::buildSkewScaleRotateHit(RZScript* back, const FighterAddress& fighter, uint32_t targetPos) {
    // The three changes are matched to take 5 ticks each: 50 / 10 in place, 0.5 / 0.1 in scale, 25
    // / 5 in tilt. Alter a distance and its rate together.
    constexpr Vec2 kSpeed{0, 10};
    constexpr float kScaleRate = 0.1f;
    constexpr float kTilt = -25;
    constexpr float kTiltRate = 5;
    const Vec2 target = getCoordinate(opponentAt(fighter, targetPos));
    const Vec2 strike = target - Vec2(0, 50);

    back->addSubScript(buildHeroMoveScript(fighter, strike, target, kSpeed));
    back->addSubScript(buildHeroScaleScript(fighter, 1, kHoverScale, kScaleRate));
    back->addSubScript(buildHeroRotationScript(fighter, kTilt, 0, kTiltRate));
    return sequence(buildHeroToTopScript(fighter), parallel(buildHeroMoveScript(fighter, target, strike, kSpeed),
                                                            buildHeroScaleScript(fighter, kHoverScale, 1, kScaleRate),
                                                            buildHeroRotationScript(fighter, 0, kTilt, kTiltRate)));
}

// A distance of 0 means 30. The time is fixed at 5 ticks, so a longer hop is a faster one: 30
// moves by 6 a tick.
Script BattleControl::buildStraigthJump(RZScript* back, const FighterAddress& fighter, float distance) {
    constexpr float kDefaultDistance = 30;
    constexpr int kTicks = 5;
    const Vec2 home = getCoordinate(fighter);
    const Vec2 way(0, (distance == 0 ? kDefaultDistance : distance) * forwardOf(fighter.side));
    const Vec2 speed = speedFor(way, kTicks);
    const float scaleRate = rateFor(kHopScale - 1, kTicks);

    back->addSubScript(buildHeroMoveScript(fighter, home + way, home, speed));
    back->addSubScript(buildHeroScaleScript(fighter, kHopScale, 1, scaleRate));
    return sequence(buildHeroToTopScript(fighter), parallel(buildHeroMoveScript(fighter, home, home + way, speed),
                                                            buildHeroScaleScript(fighter, 1, kHopScale, scaleRate)));
}

Script BattleControl::buildSkewJump(RZScript* back, const FighterAddress& fighter, Vec2 offset, float angle) {
    const Vec2 home = getCoordinate(fighter);
    // Offset and tilt both follow the side, so the same arguments serve either side.
    const Vec2 way = offset * forwardOf(fighter.side);
    const float tilt = angle * forwardOf(fighter.side);
    const int ticks = ticksFor(way, kSkewCell);
    const Vec2 speed = speedFor(way, ticks);
    const float scaleRate = rateFor(kHopScale - 1, ticks);
    const float tiltRate = rateFor(tilt, ticks);

    back->addSubScript(buildHeroMoveScript(fighter, home + way, home, speed));
    back->addSubScript(buildHeroScaleScript(fighter, kHopScale, 1, scaleRate));
    back->addSubScript(buildHeroRotationScript(fighter, tilt, 0, tiltRate));
    return sequence(buildHeroToTopScript(fighter), parallel(buildHeroMoveScript(fighter, home, home + way, speed),
                                                            buildHeroScaleScript(fighter, 1, kHopScale, scaleRate),
                                                            buildHeroRotationScript(fighter, 0, tilt, tiltRate)));
}

// Swings from `angle` to 60 degrees less and back: 20 goes to -40 and returns. It ends as tilted
// as it began, so it needs no `back`.
Script BattleControl::buildSwayHit(const FighterAddress& fighter, float angle) {
    constexpr float kSwing = 60;
    const float farEnd = angle - kSwing;
    const float rate = rateFor(farEnd, ticksFor({farEnd, 0}, 10));
    return sequence(buildHeroRotationScript(fighter, angle, farEnd, rate),
                    buildHeroRotationScript(fighter, farEnd, angle, rate));
}

// A full turn at 18 degrees a tick takes 20 ticks and leaves nothing to undo.
Script BattleControl::buildRotate3DHit(const FighterAddress& fighter) {
    return sequence(buildHeroRotation3DScript(fighter, 0, 360, 18));
}

Script BattleControl::buildLineUpCenterJump(RZScript* back, const FighterAddress& fighter) {
    const Vec2 center = BattleLayout::getLineupCenterCoordinate();
    // The plain centre belongs to the player's side; `getEnemyLayoutCoordinate` carries it over,
    // so each fighter lands among its opponents.
    return buildLeap(back, fighter, fighter.side == kSidePlayer ? getEnemyLayoutCoordinate(center) : center);
}

Script BattleControl::buildCenterJump(RZScript* back, const FighterAddress& fighter) {
    const Vec2 center = BattleLayout::getLineupCenterCoordinate();
    return buildLeap(back, fighter, (center + getEnemyLayoutCoordinate(center)) / 2);
}

Script BattleControl::buildLeap(RZScript* back, const FighterAddress& fighter, Vec2 landing) {
    const Vec2 home = getCoordinate(fighter);
    const int ticks = ticksFor(landing - home, kLeapCell);
    const Vec2 speed = speedFor(landing - home, ticks);
    // The way out climbs for two thirds of the ticks and drops in the last third; the way back
    // mirrors it. A way of 450 gives 10 ticks, so `slow` is 1/6 over 6 ticks and `fast` 1/3 over
    // 3. Under 3 ticks both counts are 0 and the scale changes at once.
    const float slow = rateFor(1, 2 * (ticks / 3));
    const float fast = rateFor(1, ticks / 3);
    const auto arc = [&](float riseRate, float fallRate) {
        return sequence(buildHeroScaleScript(fighter, 1, kPeakScale, riseRate),
                        buildHeroScaleScript(fighter, kPeakScale, 1, fallRate));
    };

    back->addSubScript(buildHeroMoveScript(fighter, landing, home, speed));
    back->addSubScript(arc(fast, slow));
    return sequence(buildHeroToTopScript(fighter),
                    parallel(buildHeroMoveScript(fighter, home, landing, speed), arc(slow, fast)));
}
