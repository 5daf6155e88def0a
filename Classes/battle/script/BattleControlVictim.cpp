// What becomes of a fighter that is hit: the knock-backs, its death, and what it drops.
#include "battle/BattleControl.h"

#include "battle/view/BattleCard.h"
#include "battle/view/BattleInfoLayer.h"
#include "battle/view/BattleLayer.h"
#include "config/device/DeviceInit.h"
#include "framework/RZEngine.h"
#include "framework/image/RZFrameAni.h"

using engine::RZEngine;
using namespace stage;

namespace {

constexpr float kKnockDistance = 50;
// The knock and the tilt keep time: 50 / 10 and 30 / 6 both make 5 ticks.
constexpr Vec2 kKnockSpeed = {0, 10};
constexpr float kTiltAngle = 30;
constexpr float kTiltSpeed = 6;
// Three ticks for the way, while the sway that goes with it takes six: 10 / 5 to one side and 20 /
// 5 to the other.
constexpr Vec2 kSwayKnockSpeed = {0, kKnockDistance / 3};
constexpr float kSwayAngle = 10;
constexpr float kSwaySpeed = 5;

constexpr float kDeathScale = 8.0f / 3;
constexpr float kDropScale = 2;

struct DropStrip {
    DropItemType type;
    const char* image;
    Size frameSize;
};
constexpr DropStrip kDropStrips[] = {
    {kDropCard, "e32040001.png", {64, 72}},
    {kDropBox, "e32037001.png", {64, 64}},
    {kDropBox, "e32038001.png", {40, 60}},
};

Vec2 getKnockPoint(Vec2 home, BattleSide side) {
    // Backwards from the fighter's own side, so the two teams are knocked in opposite directions
    // when forwardOf differs in sign.
    return home - Vec2(0, kKnockDistance * forwardOf(side));
}

// -1 when the picture is missing, or would not be seen.
int registerStrip(const std::string& image, Size frameSize) {
    // While the battle is being skipped no picture is loaded; the node made with -1 finds no
    // animation and finishes at once.
    if (BattleControl::getControl()->isSkipping()) return -1;
    const RZFrameAni* animation =
        RZEngine::createFrameAni(DeviceInit::getWriteFolder() + image, frameSize.width, frameSize.height, false);
    // A node holds only numbers, so the animation travels as its id and is looked up again when it
    // plays.
    return animation ? animation->getId() : -1;
}

}  // namespace

Script BattleControl::buildBeNorAttackedScript(const FighterAddress& victim) {
    const Vec2 home = getCoordinate(victim);
    const Vec2 knocked = getKnockPoint(home, victim.side);
    // The hurt status frames both moves, and the card ends where it started.
    return sequence(buildSetCardStatusScript(victim, BattleCard::kCardHurt),
                    buildHeroMoveScript(victim, home, knocked, kKnockSpeed),
                    buildHeroMoveScript(victim, knocked, home, kKnockSpeed),
                    buildSetCardStatusScript(victim, BattleCard::kCardIdle));
}

Script BattleControl::buildBeDisAttackedScript(const FighterAddress& victim) {
    const Vec2 home = getCoordinate(victim);
    const Vec2 knocked = getKnockPoint(home, victim.side);
    const float tilt = -kTiltAngle * forwardOf(victim.side);
    Script out = parallel(buildHeroMoveScript(victim, home, knocked, kKnockSpeed),
                          buildHeroRotationScript(victim, 0, tilt, kTiltSpeed));
    // Starts from the point and the angle that the way out ended with, and brings both back to
    // rest.
    Script back = parallel(buildHeroMoveScript(victim, knocked, home, kKnockSpeed),
                           buildHeroRotationScript(victim, tilt, 0, kTiltSpeed));
    return sequence(std::move(out), std::move(back));
}

Script BattleControl::buildBeGroupAttackedScript(const FighterAddress& victim) {
    const Vec2 home = getCoordinate(victim);
    const Vec2 knocked = getKnockPoint(home, victim.side);
    const float sway = -kSwayAngle * forwardOf(victim.side);
    // Two turns in a row. With a sway of 10 the way out goes 0, 10, -10 and the way back -10, 10,
    // 0, so the halves join without a jump.
    const auto swing = [&](float from, float via, float to) {
        return sequence(buildHeroRotationScript(victim, from, via, kSwaySpeed),
                        buildHeroRotationScript(victim, via, to, kSwaySpeed));
    };
    // A parallel node lasts as long as its longest child, so the way back waits for the sway and
    // not just for the knock.
    return sequence(parallel(buildHeroMoveScript(victim, home, knocked, kSwayKnockSpeed), swing(0, sway, -sway)),
                    parallel(buildHeroMoveScript(victim, knocked, home, kSwayKnockSpeed), swing(-sway, sway, 0)));
}

Script BattleControl::buildHeroDeathScript(const FighterAddress& fighter) {
    return sequence(buildHeroDeathEffect(fighter, "e32028001.png", {64, 82}));
}

Script BattleControl::buildHeroDeathEffect(const FighterAddress& fighter, const std::string& image, Size frameSize) {
    // The strip is registered while the script is built, long before the node plays it.
    const int aniId = registerStrip(image, frameSize);
    return sequence(buildNoRotateEffectScript(fighter.side, aniId, getCoordinate(fighter), kDeathScale));
}

Script BattleControl::buildDropBoxEffectScript(const FighterAddress& fighter, DropItemType dropType) {
    Script show = parallel();
    // Goes through the whole table, since a box has two strips that show together. A type without
    // a strip still gets the sound.
    for (const DropStrip& strip : kDropStrips) {
        if (strip.type != dropType) continue;
        const int aniId = registerStrip(strip.image, strip.frameSize);
        show->addSubScript(buildNoRotateEffectScript(fighter.side, aniId, getCoordinate(fighter), kDropScale));
    }
    show->addSubScript(buildMusicPlay(kSoundDrop));
    // The drop is added to the info layer only after the effect has played out.
    return sequence(std::move(show), buildDropAniScript(dropType));
}

Script BattleControl::buildNoRotateEffectScript(BattleSide side, int aniId, Vec2 point, float scale) {
    return makeCommand(kNoRotateEffect, 2, {side, aniId}, {point.x, point.y, scale});
}

void BattleControl::executeNoRotateEffectScript(RZScript& node, float dt) {
    // Counted before any return, so every call of the node is in the count.
    const bool frameEnds = countFrameTick(node);
    const int aniId = node.getIntParam(1);
    RZFrameAni* animation = RZEngine::getFrameAni(aniId);
    // Skips both steps at once, so a missing picture cannot hold up the script.
    if (!animation) return node.forceFinish();

    if (node.getCurStep() == 0) {
        animation->setPosition(readPoint(node));
        animation->setScale(node.getFloatParam(2));
        m_battleLayer->addMoveEffect(animation);
        node.nextStep();
    } else if (frameEnds && animation->PlayEffect(dt, 1) == 0) {
        // A result of 0 from PlayEffect ends the animation. It leaves its parent first and is
        // destroyed by id after that, as the pointer must not be used once it is gone.
        animation->removeFromParent();
        RZEngine::destroyFrameAni(aniId);
        node.nextStep();
    }
}

Script BattleControl::buildDropAniScript(DropItemType dropType) {
    return makeCommand(kDropAni, 1, {static_cast<int>(dropType)});
}

void BattleControl::executeDropAniScript(RZScript& node, float /*dt*/) {
    const auto dropType = static_cast<DropItemType>(node.getIntParam(0));
    // Other drop types change nothing on the info layer, but the node still finishes.
    if (dropType == kDropCard) m_infoLayer->addDropCard();
    if (dropType == kDropBox) m_infoLayer->addDropBox();
    node.nextStep();
}
