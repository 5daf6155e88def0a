// The script of a skill. Every hit is decided and applied at the moment its node is built, so the order of building
// is the order of the rules.
#include "battle/BattleControl.h"

#include "battle/effect/EffectStrip.h"
#include "battle/effect/EffectTimeline.h"
#include "battle/effect/SkillEffectCast.h"
#include "config/ResPool.h"
#include "config/skill/KeepEffectRes.h"
#include "config/skill/SkillEffectRes.h"

using namespace stage;

// Splits the skill's effects into groups that play one after another, while the effects inside a
// group play together. An effect with getIsContinue set keeps its group open for the next one.
// Flags of true, false, false give two groups: effects 0 and 1 side by side, then effect 2 alone.
// Returns null when the position is empty or the hero has no skill.
Script BattleControl::buildSkillEffectScripts(const FighterAddress& attacker) {
    BattleHero* hero = getHeroByPos(attacker);
    const BattleSkill* skill = hero ? hero->getBattleSkill() : nullptr;
    if (!skill) return nullptr;

    Script root = sequence();
    RZScript* group = nullptr;
    for (const BattleSkillEffect* effect : skill->getSkillEffects()) {
        if (!group) group = root->addSubScript(parallel());
        group->addSubScript(buildEffectScript(*hero, attacker, *effect));
        if (!effect->getIsContinue()) group = nullptr;
    }
    return root;
}

// Gathers what the builders need into one cast and picks the builder by hit mode. An unknown
// animation id, an effect without victims and any other hit mode all give null.
Script BattleControl::buildEffectScript(BattleHero& hero, const FighterAddress& attacker,
                                        const BattleSkillEffect& effect) {
    const SkillEffectRes& res = *effect.getSkillEffectRes();
    const AnimationRes* animation = ResPool::getAnimationResPool()->getRes(res.getAnimationId());
    const FighterList& victims = effect.getSkillTarget();
    if (!animation || victims.empty()) return nullptr;

    // Only the first victim supplies side and wave, so the victims of one effect must all stand in
    // the same wave of the same side; of the others just the layout position is kept.
    const FighterAddress first = getHeroLayout(victims.front());
    TargetGroup targets{first.side, first.wave, {}};
    for (const BattleHero* victim : victims) targets.positions.push_back(victim->getLayoutPos());
    const BattleSkill& skill = *hero.getBattleSkill();
    // Compared by address, so the opening is tied to the skill's first effect and isn't repeated
    // by those that follow.
    const bool opensUltimate = hero.isUltimateSkill() && &effect == skill.getSkillEffect(0);
    const SkillEffectCast cast{hero, attacker, skill, res, *animation, victims, std::move(targets), opensUltimate};

    switch (animation->getHitMode()) {
        case AnimationRes::kHitNormal: return buildSubEffectScripts(cast);
        case AnimationRes::kHitBounce: return buildBounceSubEffectScripts(cast);
    }
    return nullptr;
}

// Root is a sequence of everything that plays at once and, for an opening ultimate, the lifting of
// the darkness, which therefore waits until the stages and branches have ended.
Script BattleControl::buildSubEffectScripts(const SkillEffectCast& cast) {
    Script root = sequence();
    RZScript* together = root->addSubScript(parallel());
    if (cast.opensUltimate) {
        together->addSubScript(buildEntryScreenDrak(cast.attacker, cast.targets));
        together->addSubScript(buildNameAnimationScript(&cast.skill));
        together->addSubScript(buildMusicPlay(kSoundUltimateSkill));
        root->addSubScript(buildExitScreenDrak());
    }

    // A branch is a sequence, so its delay holds back the contents and also whatever hooks on
    // behind them.
    const auto fill = [this](RZScript* branch, uint32_t delayFrames, Script contents) {
        if (delayFrames > 0) branch->addSubScript(buildDelayFrameScript(static_cast<float>(delayFrames)));
        branch->addSubScript(std::move(contents));
    };
    const AnimationRes& animation = cast.animation;
    EffectTimeline timeline(together);
    fillStages(timeline, cast);
    // The order matters, because addFlyBranch and addHitBranch register hooks for later branches.
    // A hit waiting for kAfterFly goes into the fly's own sequence, so the fly must be filled by
    // then, or the hit would play before it. It also settles the rules: buildHits applies the hits
    // before the keep effects are built.
    fill(timeline.addFlyBranch(animation.getFlyPlayTime()), animation.getFlyDelayFrame(),
         sequence(getSyncFlyAnimationScript(cast)));
    fill(timeline.addHitBranch(animation.getHitPlayCondition()), animation.getHitDelayFrame(), buildHits(cast));
    for (const uint32_t id : cast.res.getKeepEffectResId()) {
        if (const KeepEffectRes* keep = ResPool::getKeepEffectResPool()->getRes(id)) {
            fill(timeline.addBranch(keep->getPlayCondition()), keep->getDelayFrame(), buildKeepEffects(cast, *keep));
        }
    }
    return root;
}

// Chains the victims by nesting: each leg is a sequence that ends in a parallel slot, and that
// slot holds the victim's hit and the next leg. For victims A and B the first slot holds the leg
// to A, the second the hit on A and the leg from A to B, the third just the hit on B.
Script BattleControl::buildBounceSubEffectScripts(const SkillEffectCast& cast) {
    Script root = sequence();
    EffectTimeline timeline(root->addSubScript(parallel()));
    fillStages(timeline, cast);

    RZScript* fly = timeline.addFlyBranch(cast.animation.getFlyPlayTime());
    fly->addSubScript(buildDelayFrameScript(static_cast<float>(cast.animation.getFlyDelayFrame())));
    RZScript* slot = fly->addSubScript(sequence())->addSubScript(parallel());
    FighterAddress from = cast.attacker;
    for (BattleHero* victim : cast.victims) {
        const FighterAddress to = cast.targets.at(victim->getLayoutPos());
        // A new slot opens when the leg has landed: the hit plays in it together with the next leg.
        slot = slot->addSubScript(getBounceFlyAnimationScript(cast, from, to))->addSubScript(parallel());
        // Each hit counts as a single target, so sound and shake are the small ones however long
        // the chain is. Life steal comes after getHitAnimationScript, which runs
        // calcSuckBloodValue for this hit, and so is settled victim by victim.
        slot->addSubScript(getHitMusicPlayScript(cast.res, 1));
        slot->addSubScript(getHitAnimationScript(cast, victim));
        slot->addSubScript(buildLifeSteal(&cast.hero));
        slot->addSubScript(buildHitShake(cast.res, 1));
        from = to;
    }
    return root;
}

void BattleControl::fillStages(const EffectTimeline& timeline, const SkillEffectCast& cast) {
    const SkillAction action = cast.res.getAttackAction();
    // The time argument selects a half of the movement, not a stage: getAttackAction returns the
    // strike for kPhase2, which is placed in the kPhase1 stage, and the way back for kPhase3.
    timeline.getStage(AnimationRes::kPhase1)
        ->addSubScript(getAttackAction(action, AnimationRes::kPhase2, cast.attacker, cast.targets));
    timeline.getStage(AnimationRes::kPhase3)
        ->addSubScript(getAttackAction(action, AnimationRes::kPhase3, cast.attacker, cast.targets));

    const AnimationRes& animation = cast.animation;
    const bool honoursDelays = animation.getHitMode() != AnimationRes::kHitBounce;
    // Sub-animations and play times are two lists matched by index. With three animations and two
    // play times the third is left out. A play time beyond the last stage is skipped as well,
    // since getStage doesn't check its index.
    for (uint32_t i = 0; i < animation.getPlaySubAni().size() && i < animation.getPlayPlayTime().size(); ++i) {
        const uint32_t stage = animation.getPlayPlayTime(i);
        if (stage >= EffectTimeline::kStageCount) continue;
        const int delay = honoursDelays ? static_cast<int>(animation.getPlayDelayTime(i)) : 0;
        timeline.getStage(stage)->addSubScript(
            getSubAnimationScript(animation.getPlaySubAni()[i], cast.attacker, cast.targets, delay));
    }
}

Script BattleControl::getSubAnimationScript(uint32_t subAnimationId, const FighterAddress& attacker,
                                            const TargetGroup& targets, int delayFrames) {
    const SubAnimationRes* res = strip::findRes(subAnimationId);
    if (!res) return nullptr;

    Script together = parallel();
    for (const uint32_t pos : targets.positions) {
        together->addSubScript(buildSubAnimationScript(subAnimationId, attacker, targets.at(pos), delayFrames));
        // With targets at 1, 3 and 4, a simple-target animation is shown at each of them, any
        // other just once, at position 1.
        if (!res->getIsSimpleTarget()) break;
    }
    return sequence(std::move(together));
}

Script BattleControl::getSyncFlyAnimationScript(const SkillEffectCast& cast) {
    const Vec2 strikePoint = getSkillActionPos(cast.res.getAttackAction(), cast.attacker, cast.firstTarget());
    Script together = parallel();
    for (const uint32_t id : cast.animation.getFlySubAni()) {
        const SubAnimationRes* res = strip::findRes(id);
        if (!res) continue;
        together->addSubScript(res->getIsSimpleTarget() == 1
                                   ? buildSyncFlyAnimationScript(*res, cast.attacker, cast.targets, strikePoint)
                                   : buildSubAnimationScript(id, cast.attacker, cast.firstTarget(), 0));
    }
    return sequence(std::move(together));
}

// Builds one leg of the chain. The first kAreaPoint animation is the projectile, later ones of
// that kind are ignored, and all others are beams between the same two points. The result is never
// null, because buildBounceSubEffectScripts appends the next slot to it.
Script BattleControl::getBounceFlyAnimationScript(const SkillEffectCast& cast, const FighterAddress& from,
                                                  const FighterAddress& to) {
    const SubAnimationRes* projectile = nullptr;
    std::vector<const SubAnimationRes*> beams;
    for (const uint32_t id : cast.animation.getFlySubAni()) {
        const SubAnimationRes* res = strip::findRes(id);
        if (!res) continue;
        if (res->getShowArea() != SubAnimationRes::kAreaPoint) {
            beams.push_back(res);
        } else if (!projectile) {
            projectile = res;
        }
    }
    // The beams follow the projectile, so without one they have no way to go.
    if (!projectile) return sequence(parallel());

    // Only a leg that starts at the attacker takes account of its action. Otherwise kActionNone
    // gives the home coordinate of the victim that the leg starts from.
    const Vec2 begin = getSkillActionPos(from == cast.attacker ? cast.res.getAttackAction() : kActionNone, from, to);
    const Vec2 end = getPlayPointPos(cast.attacker, to, projectile->getEndPoint());
    Script together = parallel();
    for (const SubAnimationRes* beam : beams) {
        together->addSubScript(
            buildBounceFlyAnimationScript(*beam, cast.attacker, to, begin, end, getMoveSpeed(begin, end)));
    }
    const TargetGroup target{to.side, to.wave, {static_cast<uint32_t>(to.pos)}};
    together->addSubScript(buildSyncFlyAnimationScript(*projectile, cast.attacker, target, begin));
    return sequence(std::move(together));
}

// Life steal comes last because each getHitAnimationScript call runs calcSuckBloodValue, and the
// attacker is healed once for the whole group.
Script BattleControl::buildHits(const SkillEffectCast& cast) {
    Script together = parallel();
    for (BattleHero* victim : cast.victims) together->addSubScript(getHitAnimationScript(cast, victim));
    together->addSubScript(getHitMusicPlayScript(cast.res, cast.victims.size()));
    together->addSubScript(buildHitShake(cast.res, cast.victims.size()));
    together->addSubScript(buildLifeSteal(&cast.hero));
    return together;
}

// The value is created, passed to calcSuckBloodValue and applied to the victim during this call;
// outcome is for the playback. Building the script twice would therefore hit twice, even if one of
// them is thrown away.
Script BattleControl::getHitAnimationScript(const SkillEffectCast& cast, BattleHero* victim) {
    const int skillValue = static_cast<int>(cast.res.getSkillValue(cast.skill.getSkillLevel()));
    const RefPtr<EffectValue> value =
        BattleField::createEffectValue(&cast.hero, victim, cast.res.getFightType(), skillValue);
    BattleField::calcSuckBloodValue(&cast.hero, value);
    Script outcome = sequence();
    applyEffectValue(outcome.get(), victim, value);

    const FighterAddress target = cast.targets.at(victim->getLayoutPos());
    const SkillAction action = cast.res.getVictimAction();
    Script reaction = parallel(getVictimAction(action, AnimationRes::kPhase2, target));
    for (const uint32_t id : cast.animation.getHitSubAni()) {
        reaction->addSubScript(buildHitAnimationScript(id, cast.attacker, target));
    }
    // A hit has five stages like the attack, but whatever play time its animations ask for, they come in the second.
    return sequence(parallel(), parallel(std::move(outcome), std::move(reaction)), parallel(),
                    parallel(getVictimAction(action, AnimationRes::kPhase3, target)), parallel());
}

Script BattleControl::getHitMusicPlayScript(const SkillEffectRes& res, size_t targetCount) {
    const bool isGroup = targetCount > 1;
    if (res.getSkillPerform() == kPerformHelp) return buildMusicPlay(isGroup ? kSoundGroupHeal : kSoundHeal);
    if (res.getSkillPerform() != kPerformHarm) return nullptr;
    if (isGroup) return buildMusicPlay(kSoundGroupHit);

    // Single-hit sounds are numbered consecutively by attack type, and types above kAtkMagic share
    // its sound, so the sound constants must keep that order.
    const uint32_t firstSound = res.getSkillRace() == kRaceNormalAttack ? kSoundNormalHit : kSoundSkillHit;
    return buildMusicPlay(firstSound + std::min(res.getAttackType(), kAtkMagic));
}

Script BattleControl::buildHitShake(const SkillEffectRes& res, size_t targetCount) {
    if (res.getSkillPerform() != kPerformHarm) return nullptr;
    return targetCount > 1 ? buildShakeSceneScript(-10, -10, 10, 10, 30) : buildShakeSceneScript(-5, -5, 5, 5, 10);
}

Script BattleControl::buildLifeSteal(BattleHero* attacker) {
    const RefPtr<EffectValue> heal = BattleField::createSuckBloodEffectValue(attacker);
    if (!heal) return nullptr;
    attacker->setEffectValue(heal);
    return buildEffectValueScript(attacker, heal);
}

Script BattleControl::buildKeepEffects(const SkillEffectCast& cast, const KeepEffectRes& res) {
    const int level = static_cast<int>(cast.skill.getSkillLevel());
    Script together = parallel();
    bool soundIsDue = true;
    for (BattleHero* victim : cast.victims) {
        together->addSubScript(getKeepEffectAnimationScript(&cast.hero, victim, level, res, soundIsDue));
    }
    return together;
}
