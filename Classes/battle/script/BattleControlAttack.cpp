// Turns the actions that the tables give a skill effect into the movements of the attacker and its victims.
#include "battle/BattleControl.h"

#include "battle/BattleGeometry.h"
#include "battle/simulation/BattleLayout.h"

using stage::Vec2;

namespace {

constexpr float kShortJump = 50;
constexpr float kLongJump = 100;
constexpr float kRunUp = 150;
constexpr float kRunUpLaunchPoint = 100;
constexpr Vec2 kSkewJumpOffset = {40, 200};
constexpr float kSkewAngle = 30;

// Without targets getAttackAction gives these actions an empty node. The other actions get
// position 0 instead, which their cases in buildAttackHalves don't read.
bool needsTarget(SkillAction action) {
    return action == kActionMoveAheadHit || action == kActionFallBackMoveAheadHit ||
           action == kActionLineUpCenterJump || action == kActionCenterJump;
}

}  // namespace

void BattleControl::buildAttackScripts(const FighterAddress& attacker) {
    m_rootScript->addSubScript(sequence(buildSkillEffectScripts(attacker)));
}

// Both halves are built on every call and the one not asked for is dropped, so strike and back
// take two calls. Any other time, or an action without movement, gives an empty node, never null.
Script BattleControl::getAttackAction(SkillAction action, AnimationRes::PlayTime time, const FighterAddress& attacker,
                                      const TargetGroup& targets) {
    Script half;
    if (!targets.positions.empty() || !needsTarget(action)) {
        const uint32_t firstTarget = targets.positions.empty() ? 0 : targets.positions.front();
        AttackHalves halves = buildAttackHalves(action, attacker, firstTarget);
        if (time == AnimationRes::kPhase2) half = std::move(halves.strike);
        if (time == AnimationRes::kPhase3) half = std::move(halves.back);
    }
    return half ? std::move(half) : makeNode(RZScript::kScriptEmpty);
}

BattleControl::AttackHalves BattleControl::buildAttackHalves(SkillAction action, const FighterAddress& attacker,
                                                             uint32_t targetPos) {
    // Made before the strike because the strike builders receive it and fill in the way home while
    // they build the way out.
    Script back = parallel();
    Script strike;
    switch (action) {
        case kActionMoveAheadHit: {
            // Kept apart from back so that the card recovers from the hit before it travels home,
            // although the strike's movement is built first.
            Script recover = parallel();
            strike = buildFallBackMoveAhead(back.get(), attacker, targetPos, 0);
            strike->addSubScript(buildSkewScaleRotateHit(recover.get(), attacker, targetPos));
            back = sequence(std::move(recover), std::move(back));
            break;
        }
        case kActionFallBackMoveAheadHit: {
            Script recover = sequence();
            // The card first retreats by kRunUp, and the same distance is passed to
            // buildFallBackMoveAhead, which gets 0 in the case above, where there is no retreat.
            // The two values must agree.
            strike = sequence(buildFallBack(attacker, kRunUp),
                              buildFallBackMoveAhead(back.get(), attacker, targetPos, kRunUp),
                              buildSkewScaleRotateHit(recover.get(), attacker, targetPos));
            back = sequence(std::move(recover), std::move(back));
            break;
        }
        case kActionJump: strike = buildStraigthJump(back.get(), attacker, kShortJump); break;
        case kActionSkewJumpSway:
            strike = buildSkewJump(back.get(), attacker, kSkewJumpOffset, kSkewAngle);
            strike->addSubScript(buildSwayHit(attacker, kSkewAngle));
            break;
        case kActionJumpRotate3D:
            strike = buildStraigthJump(back.get(), attacker, kLongJump);
            strike->addSubScript(buildRotate3DHit(attacker));
            break;
        case kActionLineUpCenterJump: strike = buildLineUpCenterJump(back.get(), attacker); break;
        case kActionCenterJump: strike = buildCenterJump(back.get(), attacker); break;
        default: return {};
    }
    return {std::move(strike), std::move(back)};
}

// Where flying effects start from.
Vec2 BattleControl::getSkillActionPos(SkillAction action, const FighterAddress& attacker,
                                      const FighterAddress& target) const {
    // The jump offsets reuse the constants of buildAttackHalves, so a changed jump takes the
    // launch point with it. forward turns them round for the side: from a home of (300, 200) a
    // short jump gives (300, 250) with a forward of 1 and (300, 150) with -1.
    const Vec2 home = getCoordinate(attacker);
    const float forward = forwardOf(attacker.side);
    switch (action) {
        case kActionNone: return home;
        case kActionMoveAheadHit: return getCoordinate(target);
        case kActionJump: return home + Vec2(0, kShortJump * forward);
        // Flying effects leave from 100 behind home, short of the full 150 of the run-up.
        case kActionFallBackMoveAheadHit: return home - Vec2(0, kRunUpLaunchPoint * forward);
        case kActionSkewJumpSway: return home + kSkewJumpOffset * forward;
        case kActionJumpRotate3D: return home + Vec2(0, kLongJump * forward);
        case kActionLineUpCenterJump: {
            const Vec2 centre = BattleLayout::getLineupCenterCoordinate();
            // The side of the target decides here, not the attacker's, although forward above
            // comes from the attacker.
            return target.side == kSideEnemy ? getEnemyLayoutCoordinate(centre) : centre;
        }
        case kActionCenterJump: return BattleLayout::getBattleCenterCoordinate();
        default: return {};
    }
}

Script BattleControl::getVictimAction(SkillAction action, AnimationRes::PlayTime time, const FighterAddress& victim) {
    if (time == AnimationRes::kPhase2) {
        if (action == kActionBeNorAttacked) return buildBeNorAttackedScript(victim);
        if (action == kActionBeDisAttacked) return buildBeDisAttackedScript(victim);
        if (action == kActionBeGroupAttacked) return buildBeGroupAttackedScript(victim);
    }
    // Only kPhase2 has a reaction, so the kPhase3 call of getHitAnimationScript gets an empty
    // node, as does an action not listed above.
    return makeNode(RZScript::kScriptEmpty);
}
