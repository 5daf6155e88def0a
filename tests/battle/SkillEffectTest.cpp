/*
 * Films staged attacks and checks what appeared where and when, along with the life and properties
 * that are left. A test registers animation strips, builds effects from their ids, stages or films
 * the attack and then looks up sightings by strip, label or picture name. Most checks compare
 * frames with one another instead of fixing absolute times, so only the order of stages is pinned
 * down. Filming can go on to a later state of the same battle, and each stretch then starts from
 * what the one before left behind.
 */
#include "tests/battle/StagedAttack.h"

using stage::Vec2;
using Sub = SubAnimationRes;

namespace {

// Begins and ends at the target, so the strip does not travel.
constexpr Sub::Row atTarget() {
    return {.beginPoint = Sub::kPointTarget, .endPoint = Sub::kPointTarget, .isSimpleTarget = 1};
}

// Sets no starting point, so it leaves from the attacker. It disappears on arrival, and its last
// sighting therefore lies a little short of the target.
constexpr Sub::Row projectile() {
    return {.frameRotate = Sub::kRotateToTarget,
            .removeCondition = Sub::kRemoveOnArrival,
            .moveMode = Sub::kMoveTravel,
            .endPoint = Sub::kPointTarget,
            .isSimpleTarget = 1};
}

class SkillEffect : public StagedAttack {
protected:
    static uint32_t hp(const BattleHero& hero) { return hero.getCurProperty(kHeroBattleHp); }

    // Lowers a property as it lands.
    uint32_t addCurse(FightEffect effect, uint32_t stripId, AnimationRes::PlayCondition hook = {}) {
        return addKeepEffect({.fightEffect = effect,
                              .calcTimes = kCalcOnLanding,
                              .roundCount = {2},
                              .keepValue = {10},
                              .subAnimationId = stripId,
                              .playCondition = hook});
    }
};

TEST_F(SkillEffect, StagesFollowOneAnotherAndTheHitsWaitForTheFlight) {
    const uint32_t windUp = addStrip({}), strike = addStrip(atTarget()), recovery = addStrip({});
    const uint32_t shot = addStrip(projectile()), impact = addStrip(atTarget());
    // The stages are listed out of order on purpose: their play times 4, 0 and 2 put the wind-up
    // first, the strike second and the recovery last. The shot shares time 2 with the strike and
    // waits four more frames.
    film({addEffect({.skillTarget = kTargetAllEnemies}, {.playSubAni = {recovery, windUp, strike},
                                                         .playPlayTime = {4, 0, 2},
                                                         .playDelayTime = {0, 0, 0},
                                                         .flySubAni = {shot},
                                                         .flyPlayTime = 2,
                                                         .flyDelayFrame = 4,
                                                         .hitSubAni = {impact},
                                                         .hitPlayCondition = AnimationRes::kAfterFly})});

    EXPECT_EQ(track(windUp).size(), 4u * 3) << "once, for four frames of three ticks";
    EXPECT_GT(firstFrame(strike), lastFrame(windUp));
    EXPECT_GT(firstFrame(recovery), lastFrame(strike));
    // A delay counts animation frames of three ticks each, so 4 becomes 12 ticks, with one tick
    // allowed for rounding.
    EXPECT_NEAR(firstFrame(shot), firstFrame(strike) + 4 * 3, 1);
    EXPECT_GT(firstFrame(impact), lastFrame(shot));
    // The three numbers appear in one frame, as the targets are hit together and not one after
    // another.
    EXPECT_EQ(inFrame("/100", firstFrame("/100")).size(), 3u);

    const Track lastShots = inFrame(shot, lastFrame(shot));
    ASSERT_EQ(lastShots.size(), 3u) << "they arrive together";
    // Flights move in steps, so the last sighting is only near its goal.
    for (size_t i = 0; i < 3; ++i) EXPECT_LT(lastShots[i].position.distance(kEnemyHomes[i]), 80);
    EXPECT_NEAR(lastShots[1].rotation, -16.05, 0.01);
    EXPECT_EQ(hp(enemy(2)), 900u);
}

TEST_F(SkillEffect, LastingEffectsStartWithOrAfterTheHits) {
    const uint32_t early = addStrip({}), late = addStrip({});
    // The delay of 10 frames holds back the hit, while the effect tied to kWithHit starts without
    // waiting for it. The one tied to kAfterHit comes once the damage number is gone.
    film({addEffect({.keepEffectResId = {addCurse(kEffectReduceAtk, late, AnimationRes::kAfterHit),
                                         addCurse(kEffectReduceCrit, early, AnimationRes::kWithHit)}},
                    {.hitDelayFrame = 10})});

    EXPECT_LT(firstFrame("battleField/baojixiajiang.png"), firstFrame("/100") - 20);
    EXPECT_GT(firstFrame("battleField/gongjixiajiang.png"), lastFrame("/100"));
    EXPECT_EQ(track("battleField/gongjixiajiang.png").back().position, kEnemyHomes[0] - Vec2(0, 60));
    // Each strip counts once, so both lasting effects are still shown in the last frame in which
    // the hero is seen.
    EXPECT_EQ(inFrame(early, lastFrame("hero")).size() + inFrame(late, lastFrame("hero")).size(), 2u);
    EXPECT_EQ(enemy(0).getCurProperty(kHeroAtk), 900u);
}

TEST_F(SkillEffect, ABounceGoesFromTargetToTargetAndHitsAsItLeaves) {
    const uint32_t beam = addStrip({.showArea = Sub::kAreaSpan}), spark = addStrip(projectile());
    film({addEffect({.skillTarget = kTargetAllEnemies},
                    {.hitMode = AnimationRes::kHitBounce, .flySubAni = {beam, spark}})});

    Track legs = track(beam);
    // Drops repeated positions but keeps the first sighting of each run, so a leg's frame is the
    // one in which it began.
    legs.erase(std::ranges::unique(legs, {}, &Sighting::position).begin(), legs.end());
    ASSERT_EQ(legs.size(), 3u);
    EXPECT_EQ(legs[0].position, kHome);
    EXPECT_EQ(legs[0].rotation, 180) << "it hangs from the attacker, upward";
    EXPECT_EQ(legs[1].position, kEnemyHomes[0]);
    EXPECT_EQ(legs[2].position, kEnemyHomes[1]);
    // The first enemy is hit when the beam sets off from it to the second, not when the beam
    // reaches it.
    EXPECT_GE(firstFrame("/100"), legs[1].frame);
    // One number at first, because a bounce hits its targets in turn. Together the three lose 300
    // of 3000.
    EXPECT_EQ(inFrame("/100", firstFrame("/100")).size(), 1u);
    EXPECT_EQ(hp(enemy(0)) + hp(enemy(1)) + hp(enemy(2)), 2700u);
}

TEST_F(SkillEffect, OnlyTheFirstEffectOfAnUltimateIsDarkAndNamed) {
    const uint32_t first = addStrip({}), second = addStrip({});
    // Set before staging, so that the attack is built as an ultimate.
    m_isUltimate = true;
    stageAttack({.name = "绝技",
                 .skillEffectList = {addEffect({}, {.hitSubAni = {first}}), addEffect({}, {.hitSubAni = {second}})}});
    filmUntil(kStateAttackResult);

    // The darkness covers the name and the first effect and must be gone before the second effect
    // shows its hit.
    EXPECT_LE(firstFrame("dark"), firstFrame(first));
    EXPECT_GT(lastFrame("dark"), lastFrame("绝技"));
    EXPECT_LT(lastFrame("dark"), firstFrame(second));
    EXPECT_EQ(track("绝技").at(0).position.x, 360);
}

TEST_F(SkillEffect, ASpanIsStretchedBetweenItsEnds) {
    const uint32_t span = addStrip({.showArea = Sub::kAreaSpan, .endPoint = Sub::kPointTarget});
    film({addEffect({}, {.flySubAni = {span}})});
    // A span sits halfway between its ends. The strip's id also serves as the length of its
    // picture, so the distance divided by the id is the scale needed to reach from one end to the
    // other.
    EXPECT_EQ(track(span).at(0).position, (kHome + kEnemyHomes[0]) / 2);
    EXPECT_FLOAT_EQ(track(span).at(0).scale, kHome.distance(kEnemyHomes[0]) / static_cast<float>(span));
}

TEST_F(SkillEffect, NumbersOnOneFighterKeepTheirDistance) {
    // The equal index numbers make both effects play together, so the numbers for 100 and 200
    // damage meet on one fighter.
    stageAttack({.skillEffectList = {addEffect({}), addEffect({.fightType = kEffectDamage, .skillValue = {20}})},
                 .skillEffectIndexList = {1, 1}});
    filmUntil(kStateAttackResult);
    const Track first = inFrame("/100", firstFrame("/200"));
    ASSERT_EQ(first.size(), 1u) << "the effects play together";
    // When the second number appears, the first has already moved at least 40 up and leaves room
    // for it.
    EXPECT_GE(first[0].position.y, kEnemyHomes[0].y + 40);
    // Nothing may stay counted once the attack is over.
    EXPECT_EQ(enemy(0).getHpLabelSize(), 0);
}

TEST_F(SkillEffect, AKillLeavesNoLastingEffectAndOnlyOneDeath) {
    const uint32_t mark = addStrip({});
    // Each blow alone exceeds the enemy's life, so the second one falls on a fighter that is
    // already dead and must not start another death.
    const SkillEffectRes::Row blow{
        .fightType = kEffectDamage, .skillValue = {500}, .keepEffectResId = {addCurse(kEffectReduceAtk, mark)}};
    film({addEffect(blow), addEffect(blow)});
    // The sprite is checked only after the round's end, by which time it has left the scene.
    filmUntil(kStateRoundEnd);

    const Track& death = track("strip 82");
    ASSERT_FALSE(death.empty());
    // One node in all sightings means one death animation, however many frames it was seen in.
    EXPECT_TRUE(std::ranges::all_of(death, [&](const Sighting& seen) { return seen.node == death.front().node; }));
    EXPECT_TRUE(track(mark).empty());
    EXPECT_FALSE(enemy(0).getSprite()->getParent());
}

TEST_F(SkillEffect, PoisonTicksAsTheRoundEndsAndRegrowthAsTheNextBegins) {
    const auto overTime = [&](FightEffect effect, uint32_t value) {
        return addKeepEffect(
            {.fightEffect = effect, .calcTimes = kCalcEachRound, .roundCount = {3}, .keepValue = {value}});
    };
    film({addEffect({.keepEffectResId = {overTime(kEffectDamage, 30), overTime(kEffectHeal, 5)}})});
    // Neither effect has acted yet: only the hit's 100 is gone. The round's end takes 300, and the
    // next beginning gives back 50, so the three checks need this order of filming.
    EXPECT_EQ(hp(enemy(0)), 900u);
    filmUntil(kStateRoundEnd);
    EXPECT_EQ(hp(enemy(0)), 600u);
    filmUntil(kStateRoundBegin);
    EXPECT_EQ(hp(enemy(0)), 650u);
    EXPECT_FALSE(track("/300").empty());
}

TEST_F(SkillEffect, AnAnimationThatStandsInForTheHeroGivesItsPictureBack) {
    const uint32_t disguise = addStrip({.parentNode = Sub::kParentCard, .playMode = Sub::kPlayInPlaceOfHero});
    stageAttack({.skillEffectList = {addEffect({}, {.playSubAni = {disguise}, .playPlayTime = {0}})}});
    // Eight ticks end before the strip does, which has four frames of three ticks, so the hero
    // must still be hidden here.
    for (int frame = 0; frame < 8; ++frame) stepFrame();
    EXPECT_FALSE(hero().getSprite()->getHero()->isVisible());
    filmUntil(kStateAttackResult);
    EXPECT_TRUE(hero().getSprite()->getHero()->isVisible());
}

TEST_F(SkillEffect, NoFaultyRecordStallsItOrMakesANonNumber) {
    // A flight that starts at its target has no length and no direction, which would give a
    // non-number if either were found by dividing by the distance.
    Sub::Row onTheSpot = projectile();
    onTheSpot.beginPoint = Sub::kPointTarget;
    Sub::Row unknownEnd = projectile();
    // A removal condition outside the known ones must not keep the strip, and with it the attack,
    // going for ever.
    unknownEnd.removeCondition = static_cast<Sub::RemoveCondition>(7);
    const IdList strips = {addStrip(onTheSpot), addStrip(unknownEnd), addStrip({.showArea = Sub::kAreaSpan}),
                           addStrip({.imageName = "missing.png"}), kUnknownId};
    const auto farOff = static_cast<AnimationRes::PlayCondition>(9);

    for (const auto mode : {AnimationRes::kHitNormal, AnimationRes::kHitBounce}) {
        // A very short and a very long frame are both tried, since a long one can jump over
        // several stages at once.
        for (const float dt : {0.004f, 0.5f}) {
            // The attacker is its own target here, so even the span and the flights run from a
            // point to itself. There are five strips but only four play times.
            const uint32_t onSelf = addEffect(
                {.skillTarget = kTargetSelf, .keepEffectResId = {kUnknownId, addCurse(kEffectReduceAtk, 0, farOff)}},
                {.hitMode = mode,
                 .playSubAni = strips,
                 .playPlayTime = {0, 1, 9, 3},
                 .flySubAni = strips,
                 .flyPlayTime = 9,
                 .hitSubAni = strips,
                 .hitPlayCondition = farOff});
            stageAttack({.skillEffectList = {onSelf, addEffect({.animationId = kUnknownId}),
                                             addEffect({.skillTarget = kTargetUnused}),
                                             addEffect({}, {.hitMode = static_cast<AnimationRes::HitMode>(2)})}},
                        3);
            filmUntil(kStateAttackResult, dt);
            // The hit on the hero itself still counts, once, for 100. The effects with an unknown
            // animation, no target or an unknown hit mode do no damage, so the enemy keeps its
            // 1000.
            EXPECT_EQ(hp(hero()), 900u);
            EXPECT_EQ(hp(enemy(0)), 1000u);
        }
    }
}

}  // namespace
