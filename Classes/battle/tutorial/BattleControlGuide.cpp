// The steps of the tutorial battle, and the commands that its cut-scenes are made of.
#include "battle/BattleControl.h"
#include "battle/BattleGeometry.h"
#include "battle/simulation/BattleHero.h"
#include "battle/simulation/BattleTeam.h"
#include "battle/tutorial/BattleGuideLayer.h"

using namespace stage;

namespace {

constexpr int kPercent = 100;

// Multiplies before dividing to keep the precision: 12 percent gives 3060 / 100 = 30. The
// percentage must lie in 0 to 100, since excuteAddSprite stores the result in 8 bits.
int toOpacity(int percent) {
    return percent * 255 / kPercent;
}

bool haveSameWholePart(float a, float b) {
    return static_cast<int>(a) == static_cast<int>(b);
}

// Parameter 0 is the sprite's id in the picture commands, so the coordinates follow at 1 and 2.
Vec2 readIntPoint(const RZScript& node) {
    return {node.getIntParam(1), node.getIntParam(2)};
}

}  // namespace

void BattleControl::nextGuideStep() {
    // The field must advance first: visibility is asked of the step just reached.
    if (m_field->nextGuideStep() && !m_field->getGuideVisible()) m_guideLayer->removeFromParent(false);
}

void BattleControl::skipGuideAni() {
    // The script goes first, so that none of its commands runs after the pictures are gone. Its
    // finish command is lost with it, hence the direct call of leaveCutScenes.
    _destroyScript();
    leaveCutScenes();
}

void BattleControl::leaveCutScenes() {
    nextGuideStep();
    // Sets up the first line of the new step while the pictures still cover the dialogue box;
    // removing them then reveals it.
    m_guideLayer->setStep(m_field->getGuideStep());
    m_guideLayer->removeAniBg();
}

void BattleControl::buildGuideScript() {
    _buildRootScript();
    // One by one: the pictures lie in the order in which they are made.
    RZScript* story = buildSubScript(m_rootScript.get(), RZScript::kScriptRoot);
    story->addSubScript(getGuideAnimation1());
    story->addSubScript(getGuideAnimation2());
    story->addSubScript(getGuideAnimation3());
    story->addSubScript(buildGuideAniFinish());
}

void BattleControl::buildGuideSwapHeroScripts() {
    BattleTeam* team = m_field->getPlayerTeam();
    const uint32_t waiting = team->getWaitMemberCount();
    if (waiting != 1 && waiting != 2) return;

    _buildRootScript();
    // Two calls fill the last two positions in order: with two waiting the newcomer gets
    // kMaxFightMembers - 2, and with one left the next gets kMaxFightMembers - 1.
    team->addFightMember(team->getWaitMember(0), BattleTeam::kMaxFightMembers - waiting, false);
    team->removeWaitMember(0);
    m_rootScript->addSubScript(buildNewFighterEntries());
}

Script BattleControl::buildAddSprite(int id, int x, int y, int percent) {
    return makeCommand(kAddSprite, 1, {id, x, y, toOpacity(percent)});
}

Script BattleControl::buildRemoveSprite(int id) {
    return makeCommand(kRemoveSprite, 1, {id});
}

Script BattleControl::buildMoveSprite(int id, int x, int y, float stepX, float stepY) {
    return makeCommand(kMoveSprite, 1, {id, x, y}, {stepX, stepY});
}

Script BattleControl::buildChangeSpriteAlpha(int id, int percent, float step) {
    return makeCommand(kChangeSpriteAlpha, 1, {id, toOpacity(percent)}, {step});
}

// The step counts in percentage points per tick, so a step of 1 first takes a scale of 1 down to
// 0.99.
Script BattleControl::buildChangeSpriteScale(int id, float scale, float step) {
    return makeCommand(kChangeSpriteScale, 1, {id}, {scale, step});
}

Script BattleControl::buildGuideAniFinish() {
    return makeCommand(kGuideAniFinish, 1);
}

Node* BattleControl::getCutSceneSprite(const RZScript& node) const {
    return m_guideLayer ? m_guideLayer->getSprite(node.getIntParam(0)) : nullptr;
}

void BattleControl::excuteAddSprite(RZScript& node, float /*dt*/) {
    if (Node* sprite = getCutSceneSprite(node)) {
        sprite->setPosition(readIntPoint(node));
        sprite->setOpacity(static_cast<uint8_t>(node.getIntParam(3)));
        sprite->setVisible(true);
    }
    node.nextStep();
}

void BattleControl::excuteRemoveSprite(RZScript& node, float /*dt*/) {
    if (Node* sprite = getCutSceneSprite(node)) sprite->removeFromParent();
    node.nextStep();
}

void BattleControl::excuteMoveSprite(RZScript& node, float /*dt*/) {
    Node* sprite = getCutSceneSprite(node);
    if (!sprite) return node.nextStep();

    const Vec2 position = sprite->getPosition();
    const Vec2 destination = readIntPoint(node);
    // Arrival is tested before moving, and until then the command isn't stepped on, so it runs
    // again on the next tick. Comparing whole parts accepts 735.3 for 735, so fractional steps
    // needn't hit the target exactly.
    if (haveSameWholePart(position.x, destination.x) && haveSameWholePart(position.y, destination.y)) {
        return node.nextStep();
    }
    sprite->setPosition(getNextPos(position, destination, position, readPoint(node)));
}

void BattleControl::excuteChangeSpriteAlpha(RZScript& node, float /*dt*/) {
    Node* sprite = getCutSceneSprite(node);
    const auto target = static_cast<float>(node.getIntParam(1));
    // The opacity is a whole number, so the exact comparison works. A rising step must be at least
    // 1: with 0.5 the cut-off fraction would hold the opacity where it is.
    if (!sprite || sprite->getOpacity() == target) return node.nextStep();

    // The fraction is cut off, so a step of 1.5 rises by 1 and falls by 2.
    const float opacity = sprite->getOpacity();
    sprite->setOpacity(static_cast<uint8_t>(getNextValue(opacity, target, opacity, node.getFloatParam(0))));
}

void BattleControl::excuteChangeSpriteScale(RZScript& node, float /*dt*/) {
    Node* sprite = getCutSceneSprite(node);
    if (!sprite) return node.nextStep();

    const float targetScale = node.getFloatParam(0);
    const float target = targetScale * kPercent;
    const float current = sprite->getScale() * kPercent;
    // In percent the whole part keeps two decimals of the scale: 0.404 counts as having reached
    // 0.4.
    if (haveSameWholePart(current, target)) return node.nextStep();

    // Dividing the last step again could leave the scale a hair short for ever.
    const float next = getNextValue(current, target, current, node.getFloatParam(1));
    sprite->setScale(next == target ? targetScale : next / kPercent);
}

void BattleControl::excuteGuideAniFinish(RZScript& node, float /*dt*/) {
    node.nextStep();
    leaveCutScenes();
}
