/*
 * Builds the display that lies over a battle once, in `init`, and afterwards changes only its
 * texts, pictures and button states. Drop counters sit at the top left, wave and round at the top
 * right, the speed button at the bottom left and the skip button at the bottom right. Taps are
 * passed to the `BattleControl` the layer was given, which also supplies the speed to show. The
 * setters use their labels and buttons without a check, so `init` must have succeeded before they
 * are called.
 */
#include "battle/view/BattleInfoLayer.h"

#include "battle/BattleControl.h"
#include "framework/GameFont.h"
#include "framework/scene/Placement.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/panel/ContentNode.h"
#include "ui/common/widget/TouchSprite.h"

#include <algorithm>
#include <array>

using namespace stage;

namespace {

constexpr float kFontSize = 32;
constexpr float kGap = 10;
constexpr float kButtonMargin = 20;
constexpr int kSkipButtonZ = 300001;

const char* speedPicture(uint32_t speed) {
    static constexpr std::array kPictures{"battleField/sudu1.png", "battleField/sudu2.png", "battleField/sudu3.png"};
    // The clamp comes before the subtraction, so a speed of 0 shows the first picture and 5 shows
    // the third.
    return kPictures[std::clamp<size_t>(speed, 1, kPictures.size()) - 1];
}

// Puts the node to the right of what the panel holds already.
void append(ContentNode* panel, Node* node, float y) {
    node->setAnchorPoint(kAnchorBottomLeft);
    // The right edge is read before the node is added, so the node itself does not count.
    node->setPosition(panel->getChildrenCount() > 0 ? panel->getRight() + kGap : 0, y);
    panel->addNodeChild(node);
}

Label* appendText(ContentNode* panel, const std::string& text) {
    Label* label = Label::createWithTTF(text, kGameFont, kFontSize);
    append(panel, label, 0);
    return label;
}

Label* appendDropCounter(ContentNode* panel, const char* icon) {
    append(panel, kit::makePicture(icon), 0);
    Label* count = Label::createWithTTF("0", kGameFont, kFontSize);
    // Centred on the panel's height, which already includes the icon, then lowered by 6: a height
    // of 60 and a text of 36 give 6.
    append(panel, count, (panel->getContentNodeSize().height - count->getContentSize().height) / 2 - 6);
    return count;
}

}  // namespace

BattleInfoLayer* BattleInfoLayer::create(BattleControl& control) {
    return initialized(new BattleInfoLayer(control));
}

bool BattleInfoLayer::init() {
    if (!RZDrawLayer::init()) return false;
    m_hpLabelNode = kit::addGroup(getContentNode(), {0, 0}, getDesignSize());
    addDropPanel();
    addCounterPanel();
    addSpeedButton();
    addSkipButton();
    return true;
}

void BattleInfoLayer::addDropPanel() {
    ContentNode* panel = ContentNode::create();
    m_dropCardLabel = appendDropCounter(panel, "battleField/zhandoujiemian_pai.png");
    m_dropBoxLabel = appendDropCounter(panel, "battleField/zhandoujiemian_baoxiang.png");
    panel->setPosition(0, getDesignSize().height - panel->getContentNodeSize().height);
    addContentNode(panel);
}

void BattleInfoLayer::addCounterPanel() {
    ContentNode* panel = ContentNode::create();
    // The panel is placed once, by the size of these first texts; `setWave` and `setRound` do not
    // move it.
    m_waveLabel = appendText(panel, "波数:1/3");
    m_roundLabel = appendText(panel, "回合:0/30");
    panel->setPosition((getDesignSize() - panel->getContentNodeSize()).toVec2() - Vec2(40, 26));
    addContentNode(panel);
}

void BattleInfoLayer::addSpeedButton() {
    m_speedButton = TouchSprite::create(speedPicture(m_control.getSpeed()));
    m_speedButton->enableAction(false);
    m_speedButton->onTap([this] { btnTouchEvent(); });
    kit::add(getContentNode(), m_speedButton, {kButtonMargin, kButtonMargin, kAnchorBottomLeft});
}

void BattleInfoLayer::addSkipButton() {
    m_skipButton = TouchSprite::create("battleField/wenzi_tiaoguo.png");
    m_skipButton->enableAction(false);
    m_skipButton->onTap([this] { skipTouchEvent(); });
    const kit::Place corner(getDesignSize().width - kButtonMargin, kButtonMargin, kAnchorBottomRight);
    kit::add(getContentNode(), m_skipButton, corner.z(kSkipButtonZ));
    // Hidden and closed to touches until `enableSkipButton`, which has to undo both.
    m_skipButton->setVisible(false);
    m_skipButton->setTouchEnabled(false);
}

void BattleInfoLayer::setWave(unsigned cur, unsigned max) {
    m_waveLabel->setString(format("波数:%u/%u", cur, max));
}

void BattleInfoLayer::setRound(unsigned cur, unsigned max) {
    m_roundLabel->setString(format("回合:%u/%u", cur, max));
}

void BattleInfoLayer::addDropCard() {
    m_dropCardLabel->setString(std::to_string(++m_dropCardCount));
}

void BattleInfoLayer::addDropBox() {
    m_dropBoxLabel->setString(std::to_string(++m_dropBoxCount));
}

void BattleInfoLayer::enableSkipButton() {
    m_skipButton->setVisible(true);
    m_skipButton->setTouchEnabled(true);
}

// The speed is read back after the change, so the picture shows what the control settled on.
void BattleInfoLayer::btnTouchEvent() {
    m_control.nextSpeed();
    m_speedButton->setImage(speedPicture(m_control.getSpeed()));
}

void BattleInfoLayer::skipTouchEvent() {
    m_control.skipBattle();
}
