// The commands that shake, scroll and dim the field, wait, sound, and set a script running on its own.
#include "battle/BattleControl.h"

#include "battle/BattleGeometry.h"
#include "battle/view/BattleLayer.h"
#include "framework/RZEngine.h"
#include "framework/scene/Placement.h"
#include "model/settings/SoundManage.h"
#include "stage/scene/ColorLayer.h"

using engine::RZEngine;
using namespace stage;

namespace {

constexpr int kDarkFrames = 7;
constexpr float kDarkOpacity = 150;

// One frame of a fade; true when it was the last.
bool fadeOneFrame(RZScript& node, Node* dark, float direction) {
    const int frames = node.getIntParam(0);
    // Without a dark layer the frames are still counted, so the node comes to its end.
    if (dark) {
        const float opacity = dark->getOpacity() + direction * node.getFloatParam(0) / static_cast<float>(frames);
        // The opacity is cut to a whole number each frame. Adding 150 / 7 seven times gives 21, 42
        // and so on up to 147; the way back passes 15 and would reach about -6, which the clamp
        // turns into 0 before the cast.
        dark->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0.0f, 255.0f)));
    }
    node.addLastFrame(1);
    return node.getLastFrame() >= frames;
}

bool isSameWholePoint(Vec2 a, Vec2 b) {
    // A move counts as arrived when the whole parts agree: (10.2, 5.9) and (10.8, 5.1) are the
    // same point here.
    return std::trunc(a.x) == std::trunc(b.x) && std::trunc(a.y) == std::trunc(b.y);
}

}  // namespace

Script BattleControl::buildShakeSceneScript(int minX, int minY, int maxX, int maxY, int frames) {
    // The shake shortens with the play speed: 30 frames at speed 2 become 15 steps.
    const auto steps = static_cast<int>(static_cast<float>(frames) / m_field->getPlaySpeed());
    return makeCommand(kShakeScene, steps, {minX, minY, maxX, maxY});
}

void BattleControl::executeShakeSceneScript(RZScript& node, float dt) {
    // The resting place is stored once, before the first shake, and put back when the last step is
    // done.
    if (node.getCurStep() == 0) m_battleLayer->storeScenePos();

    const int dx = RZEngine::getRandomNumIn(node.getIntParam(0), node.getIntParam(2));
    const int dy = RZEngine::getRandomNumIn(node.getIntParam(1), node.getIntParam(3));
    m_battleLayer->shakeScene(dx, dy);

    // At least one step per call, however short dt is; otherwise step 0 would come again and store
    // a place that is already shaken.
    const int ticks = std::max(1, static_cast<int>(dt / kTickSeconds));
    for (int i = 0; i < ticks && !node.isFinish(); ++i) node.nextStep();
    if (node.isFinish()) m_battleLayer->restoreScenePos();
}

Script BattleControl::buildMoveSceneScript(Vec2 from, Vec2 to, Vec2 speed) {
    return makeCommand(kMoveScene, 2, {}, {from.x, from.y, to.x, to.y, speed.x, speed.y});
}

void BattleControl::executeMoveSceneScript(RZScript& node, float dt) {
    const Vec2 from = readPoint(node, 0);
    if (node.getCurStep() == 0) {
        m_battleLayer->moveSceneTo(from);
        // The first call only sets the starting point; the scroll begins with the next one.
        return node.nextStep();
    }
    const Vec2 to = readPoint(node, 2);
    const Vec2 next = getNextPos(from, to, m_battleLayer->getScenePos(), readPoint(node, 4) * getStepScale(dt));
    m_battleLayer->moveSceneTo(next);
    if (isSameWholePoint(next, to)) node.nextStep();
}

Script BattleControl::buildStayScript(float seconds) {
    return makeCommand(kStay, 1, {}, {seconds});
}

void BattleControl::executeStayScript(RZScript& node, float dt) {
    // Counts dt as it comes, without the move speed that getStepScale applies.
    if (node.addLastTime(dt) >= node.getFloatParam(0)) node.nextStep();
}

bool BattleControl::countFrameTick(RZScript& node) const {
    // Call this once per update of a node: the count of calls decides whether the next animation
    // frame is due.
    node.addFrameCount(1);
    return m_field->playNextFrame(node.getFrameCount());
}

Script BattleControl::buildStayFrames(int frames) {
    return makeCommand(kStayFrames, 1, {frames});
}

void BattleControl::executeStayFrames(RZScript& node, float /*dt*/) {
    if (countFrameTick(node)) node.addLastFrame(1);
    // Checked on every call, so a wait of 0 frames ends with the first one.
    if (node.getLastFrame() >= node.getIntParam(0)) node.nextStep();
}

Script BattleControl::buildMusicPlay(uint32_t soundType) {
    return makeCommand(kMusicPlay, 1, {static_cast<int>(soundType)});
}

void BattleControl::excuteMusicPlay(RZScript& node, float /*dt*/) {
    node.nextStep();
    SoundManage::getManage()->playEffect(node.getIntParam(0));
}

Script BattleControl::buildPushSubScript(Script branch) {
    Script node = makeCommand(kPushSubScript, 1);
    node->setBranchScript(std::move(branch));
    return node;
}

void BattleControl::executePushSubScript(RZScript& node, float /*dt*/) {
    // The branch moves out of the node into the list of pushed scripts. The node is then done at
    // once, so the script around it goes on without waiting for the branch.
    if (Script branch = node.takeBranchScript()) m_pushedScripts.push_back(std::move(branch));
    node.nextStep();
}

Script BattleControl::buildAddDarkScript() {
    return makeCommand(kAddDark, 2, {kDarkFrames}, {kDarkOpacity});
}

void BattleControl::executeAddDarkScript(RZScript& node, float /*dt*/) {
    if (node.getCurStep() == 0) {
        const Size size = getDesignSize();
        // Starts fully transparent; the second step fades it in.
        m_battleLayer->addDark(ColorLayer::create({0, 0, 0, 0}, size.width, size.height));
        return node.nextStep();
    }
    // The fade advances only on calls where a frame is due.
    if (countFrameTick(node) && fadeOneFrame(node, m_battleLayer->getDark(), 1)) node.nextStep();
}

Script BattleControl::buildRemoveDarkScript() {
    return makeCommand(kRemoveDark, 1, {kDarkFrames}, {kDarkOpacity});
}

void BattleControl::executeRemoveDarkScript(RZScript& node, float /*dt*/) {
    if (!countFrameTick(node) || !fadeOneFrame(node, m_battleLayer->getDark(), -1)) return;
    // The layer goes only after the last frame of the fade.
    m_battleLayer->removeDark();
    node.nextStep();
}
