// Laying lasting effects, their animations and halos on the cards, and their end when their giver dies.
#include "battle/BattleControl.h"

#include "battle/BattleGeometry.h"
#include "battle/effect/EffectStrip.h"
#include "config/skill/KeepEffectRes.h"
#include "framework/RZEngine.h"
#include "framework/image/RZFrameAni.h"
#include "stage/base/Log.h"

using namespace stage;

namespace {

// Starts from the card's centre, (64, 82) for a card of 128 by 164. It then moves to the record's
// anchor on the card, and last by the picture's own anchor at its shown size.
void placeOnCard(RZFrameAni& animation, const SubAnimationRes& res, BattleSide side) {
    Vec2 point = getCardSize().center();
    BattleControl::changeBaseAnchor(res.getBeginPoint(), point, res.getBeginAnchorPoint(), side);
    point += BattleControl::getAnchorPointPos(side, res.getAniBeginAnchorPoint(), strip::getShownSize(res));
    animation.setPosition(point);
    animation.setScale(strip::getScale(res));
}

}  // namespace

// Lays one lasting effect on a target and returns what there is to see of it: null if the target
// is already dead or the effect misses. The simulation changes right here, during building.
Script BattleControl::getKeepEffectAnimationScript(BattleHero* attacker, BattleHero* target, int level,
                                                   const KeepEffectRes& res, bool& soundIsDue) {
    if (target->isDead()) return nullptr;
    const RefPtr<KeepEffect> keep = BattleField::createKeepEffect(attacker, target, level, &res);
    if (!keep->getIsHit()) return nullptr;

    Script root = sequence();
    // Effects that count on landing take their first value now; those that count only each round
    // wait for getRoundPropertyScript.
    if (res.getCalcTimes() != kCalcEachRound) {
        const RefPtr<EffectValue> value =
            BattleField::createEffectValue(attacker, target, res.getFightEffect(), keep->getSkillValue());
        applyEffectValue(root.get(), target, value);
        // If that first value kills, the effect is never laid on the target, but the script must
        // still be returned, as it holds the value and the death.
        if (target->isDead()) return root;
        keep->addEffectValue(value);
    }

    const uint32_t animationId = keep->getKeepAnimationId();
    // A result other than 0 from either call means no new animation. If the effect is not added,
    // its animation id isn't either. A value applied above stays in the script.
    if (target->addKeepEffect(keep) != 0 || target->addKeepAnimationId(animationId) != 0) return root;

    RZScript* arrival = root->addSubScript(parallel(buildKeepAnimationScript(animationId, getHeroLayout(target))));
    // The flag belongs to the caller. The first active effect that gets this far clears it, so
    // several targets handled with the same flag make one sound, not one each.
    if (soundIsDue && res.getSkillType() == kSkillActive) {
        arrival->addSubScript(buildMusicPlay(res.getSkillPerform() == kPerformSilent ? kSoundBuff : kSoundDebuff));
        soundIsDue = false;
    }
    return root;
}

// The whole-number list holds the strip id, the record id and then the address from place 2 on,
// which is where executeKeepAnimationScript reads them.
Script BattleControl::buildKeepAnimationScript(uint32_t subAnimationId, const FighterAddress& fighter) {
    const SubAnimationRes* res = strip::findRes(subAnimationId);
    if (!res) return nullptr;
    stage::log("build buildKeepAnimationScript:%s", res->getImageName().c_str());
    Script node = makeCommand(kKeepAnimation, 1, {strip::create(*res), static_cast<int>(subAnimationId)});
    addAddress(*node, fighter);
    return node;
}

void BattleControl::executeKeepAnimationScript(RZScript& node, float /*dt*/) {
    const auto subAnimationId = static_cast<uint32_t>(node.getIntParam(1));
    const FighterAddress fighter = readAddress(node, 2);
    RZFrameAni* animation = strip::findOrFinish(node);
    // Looked up by position only now, so there may be nobody there any more. The animation is then
    // not shown, but the node still moves on and doesn't hold up the script.
    BattleHero* hero = getHeroByPos(fighter);
    if (animation && hero) {
        // The record can be used unchecked, since no node is built without it.
        placeOnCard(*animation, *strip::findRes(subAnimationId), fighter.side);
        hero->addAniNode(subAnimationId, animation);
    }
    node.nextStep();
}

// Works at once and without a script, unlike buildKeepAnimationScript. The picture goes to the
// fighter as a halo and not as an ordinary animation.
void BattleControl::showKeepAnimation(BattleHero* hero, uint32_t subAnimationId) {
    const SubAnimationRes* res = strip::findRes(subAnimationId);
    if (!res) return;
    stage::log("frameName:%u, %s", subAnimationId, res->getImageName().c_str());
    if (RZFrameAni* halo = engine::RZEngine::getFrameAni(static_cast<uint32_t>(strip::create(*res)))) {
        placeOnCard(*halo, *res, getHeroLayout(hero).side);
        hero->addHaloNode(subAnimationId, halo);
    }
}

// Only the address is stored, so the effects end when the script gets here and not when the death
// is worked out.
Script BattleControl::buildRemoveDeadHeroEffectScript(BattleHero* dead) {
    return makeFighterCommand(kRemoveDeadHeroEffect, 1, getHeroLayout(dead));
}

void BattleControl::executeRemoveDeadHeroEffectScript(RZScript& node, float /*dt*/) {
    if (const BattleHero* dead = getHeroByPos(readAddress(node))) removeKeepEffectByHeroDead(dead);
    node.nextStep();
}

// Goes through the fighters of both current teams, because the dead one may have laid effects on
// friend and foe alike.
void BattleControl::removeKeepEffectByHeroDead(const BattleHero* dead) {
    for (const BattleTeam* team : m_field->getCurrentTeams()) {
        for (BattleHero* hero : team->getFightMembers()) {
            // The effects must go first: the refreshes after it work on what is left, and the halo
            // is chosen last. A halo id of 0 means there is none to show.
            hero->clearKeepEffectByHero(dead);
            hero->freshKeepEffect();
            hero->freshKeepAnimationId();
            if (const uint32_t haloId = hero->freshHaloAnimationId()) showKeepAnimation(hero, haloId);
        }
    }
}

// The passive effects of a newly arrived fighter start when the script reaches this node; with
// nobody at the address it simply moves on.
void BattleControl::executeNewHeroKeepEffectScript(RZScript& node, float /*dt*/) {
    if (BattleHero* hero = getHeroByPos(readAddress(node))) enablePassiveEffect(hero);
    node.nextStep();
}
