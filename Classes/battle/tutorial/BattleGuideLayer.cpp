/*
 * Covers the paused battle with two things in turn: cut-scene pictures, then dialogue. While
 * m_aniPlaying is set, taps on the layer are swallowed and the skip button is the way out;
 * removeAniBg ends that phase for good by dropping the picture node. From then on a tap asks for
 * the next line, and when the step has none left, the control is told to go on. The control in
 * turn feeds the layer, through setStep for dialogue and addSprite for pictures.
 */
#include "battle/tutorial/BattleGuideLayer.h"

#include <utility>

#include "battle/BattleControl.h"
#include "battle/tutorial/GuideDialogues.h"
#include "framework/RZEngine.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/widget/TouchSprite.h"

using namespace stage;

namespace {

constexpr float kFontSize = 24;
constexpr float kBoxMargin = 10;
constexpr float kTextMargin = 40;
constexpr int kSkipButtonZOrder = 300000;
constexpr const char* kIndent = "        ";

}  // namespace

BattleGuideLayer* BattleGuideLayer::create() {
    return stage::create<BattleGuideLayer>();
}

bool BattleGuideLayer::init() {
    if (!RZDrawLayer::init()) return false;
    kit::addTouchBlocker(getContentNode(), 0, [this] { widgetTouchEvent(); });
    kit::addDim(getContentNode());
    addDialogueBox();
    // Added after the dialogue box, so the pictures lie over it.
    m_cutSceneNode = kit::addGroup(getContentNode(), {0, 0}, {kit::kDesignWidth, kit::kDesignHeight});
    // Pictures wait beyond the edges, where a window of another shape would show them.
    m_cutSceneNode->setClippingEnabled(true);
    // Puts up a first background at once. It also empties the node, so the pictures of the scenes
    // must be added after init.
    clearAni();
    addSkipButton();
    return true;
}

void BattleGuideLayer::addDialogueBox() {
    m_dialogueBox = kit::addPicture(getContentNode(), "UIGuide/duihuakuang.png");
    const Size box = m_dialogueBox->getContentSize();
    m_dialogueBox->setPosition(kit::kDesignCenter.x, box.height / 2 + kBoxMargin);
    m_dialogueBox->setVisible(false);
    m_textLabel = kit::addParagraph(m_dialogueBox, "", kFontSize, box.width - 2 * kTextMargin,
                                    {kTextMargin, box.height / 2, kAnchorMiddleLeft});
    m_nameLabel = kit::addLabel(m_dialogueBox, "", kFontSize, {kTextMargin, box.height - 35, kAnchorTopLeft});
}

void BattleGuideLayer::addSkipButton() {
    m_skipAniButton = kit::add(getContentNode(), TouchSprite::create("battleField/wenzi_tiaoguo.png"),
                               kit::Place(kit::kDesignWidth - 20, 20, kAnchorBottomRight).z(kSkipButtonZOrder));
    m_skipAniButton->enableAction(false);
    m_skipAniButton->onTap([this] { btnTouchEvent(); });
}

void BattleGuideLayer::setStep(uint32_t step) {
    m_step = step;
    // A step past the end is remembered but shows nothing, and nextDialogue then refuses it too.
    if (step >= BattleField::kGuideStepCount) return;
    m_lineIndex = 0;
    showDialogue();
}

bool BattleGuideLayer::showDialogue() {
    // The old portrait goes even when no line follows, while the text and the box are left as they
    // are.
    if (m_portrait) std::exchange(m_portrait, nullptr)->removeFromParent();
    const auto lines = getGuideDialogues(m_step);
    if (m_lineIndex >= lines.size()) return false;

    const Dialogue& line = lines[m_lineIndex];
    showPortrait(line);
    m_textLabel->setString(std::string(kIndent) + line.lineText);
    m_nameLabel->setString(std::string(line.speakerName) + ":");
    m_dialogueBox->setVisible(true);
    return true;
}

void BattleGuideLayer::showPortrait(const Dialogue& line) {
    Sprite* portrait = engine::RZEngine::getSprite(line.portraitImage);
    if (!portrait) return;
    const bool atRight = line.side == kSideEnemy;
    portrait->setFlippedX(atRight);
    m_portrait =
        kit::add(m_dialogueBox, portrait,
                 atRight ? kit::Place::share(1, 1, kAnchorBottomRight) : kit::Place::share(0, 1, kAnchorBottomLeft));
}

bool BattleGuideLayer::nextDialogue() {
    if (m_step >= BattleField::kGuideStepCount) return false;
    // With three lines, taps lead to index 1 and 2; the third tap makes it 3 and returns false
    // without calling showDialogue, so the last speaker stays in view.
    return ++m_lineIndex < getGuideDialogues(m_step).size() && showDialogue();
}

int BattleGuideLayer::addSprite(Node* sprite) {
    if (m_cutSceneNode) m_cutSceneNode->addChild(sprite);
    return sprite->getTag();
}

Node* BattleGuideLayer::getSprite(int tag) const {
    return m_cutSceneNode ? m_cutSceneNode->getChildByTag(tag) : nullptr;
}

void BattleGuideLayer::clearAni() {
    if (!m_cutSceneNode) return;
    m_cutSceneNode->removeAllChildren();
    kit::addPicture(m_cutSceneNode, "UIGuide/1_1.png", {0, 0, kAnchorBottomLeft});
}

void BattleGuideLayer::removeAniBg() {
    // Clearing the pointer makes getSprite return null from now on, so leftover commands find
    // nothing, and a second call skips the removal.
    if (m_cutSceneNode) std::exchange(m_cutSceneNode, nullptr)->removeFromParent();
    m_aniPlaying = false;
    m_skipAniButton->setVisible(false);
    m_skipAniButton->setTouchEnabled(false);
}

void BattleGuideLayer::widgetTouchEvent() {
    if (m_aniPlaying) return;
    stage::log("%d, %d", static_cast<int>(m_step), static_cast<int>(m_lineIndex));
    if (!nextDialogue()) BattleControl::getControl()->nextGuideStep();
}

void BattleGuideLayer::btnTouchEvent() {
    BattleControl::getControl()->skipGuideAni();
}
