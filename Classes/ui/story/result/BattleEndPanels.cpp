/*
 * Builds the panels of the battle result and runs their timed reveals. initData first calls
 * setOwnDataNode, then setLoseRes after a loss, or after a win setLevelUpNode or setDropRes; with
 * a level-up, the drops follow on the next tap. Both reveals queue their nodes in m_hiddenParts
 * and hold m_canTouch false until the queue has run out, so a tap cannot move the screen on
 * halfway.
 */
#include "control/game/Shortcuts.h"
#include "stage/action/Callback.h"
#include "stage/action/Composites.h"
#include "stage/action/Tweens.h"
#include "stage/scene/ProgressTimer.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/Button.h"
#include "stage/widget/ListView.h"
#include "ui/common/item/ItemLooks.h"
#include "ui/common/layout/Builders.h"
#include "ui/story/Campaign.h"
#include "ui/story/result/BattleEnd.h"

using namespace stage;
using namespace shortcuts;
using campaign::kGrey;
using kit::Place;

namespace {

constexpr float kWidth = kit::kDesignWidth;
constexpr float kHeight = kit::kDesignHeight;
constexpr float kFontSize = 30;
constexpr size_t kDropsPerRow = 4;
// Serves the level-up parts and later the drops. The two do not overlap, because the tap that
// builds the drops is accepted only once the level-up queue is empty.
const std::string kRevealTimer = "reveal";
const std::string kRowTimer = "row";

constexpr kit::GlyphSheet kLevelDigits{"UICommonFile/shengjijiemian_shuzi.png", 22, 24, '0'};
constexpr kit::GlyphSheet kWinDigits{"UIPVERes/zhandoushenglijiemian_1_shuzi.png", 26, 34, '0'};
constexpr kit::GlyphSheet kLossDigits{"UIPVERes/zhandoushenglijiemian_1_shuzi_D.png", 26, 34, '0'};

float above(const Node* node, float gap) {
    return node->getBoundingBox().getMaxY() + gap;
}

}  // namespace

void BattleEnd::setOwnDataNode() {
    Node* panel = kit::addGroup(m_cover, {0, kHeight * 9 / 20});
    Node* frame = kit::addPicture(panel, "UIPVERes/zhandoushenglijiemian_1_dengjikuang.png",
                                  {kWidth / 2, 0, kAnchorMiddleBottom});
    addLevelBar(frame);

    const struct {
        const char* won;
        const char* lost;
        uint32_t value;
    } gains[] = {
        {"UIPVERes/zhandoushenglijiemian_1_huodeyouqingdian.png", "UIPVERes/huodeyouqingdian.png",
         m_endData.friendPoint},
        {"UIPVERes/zhandoushenglijiemian_1_huodejingyan.png", "UIPVERes/huodejingyan.png", m_endData.exp},
        {"UIPVERes/zhandoushenglijiemian_1_huodejinbi.png", "UIPVERes/huodejinbi.png", m_endData.coin},
    };
    // The rows stack upwards, each 20 above the number before it, so the array's first entry is
    // the lowest and the story name ends on top. After a loss collectResult leaves the gains at 0,
    // and the rows show that 0 in the loss pictures.
    float y = above(frame, 20);
    for (const auto& gain : gains) {
        kit::addPicture(panel, m_isWin ? gain.won : gain.lost, {kWidth / 5, y, kAnchorBottomLeft});
        y = above(kit::addNumber(panel, std::to_string(gain.value), m_isWin ? kWinDigits : kLossDigits,
                                 {kWidth * 3 / 5, y, kAnchorBottomLeft}),
                  20);
    }
    kit::addLabel(panel, m_endData.storyName, kFontSize, {kWidth / 2, y, kAnchorMiddleBottom}, kGrey);
}

// Over a level change the bar first runs full under the old level.
void BattleEnd::addLevelBar(Node* frame) const {
    const Node* caption =
        kit::addPicture(frame, "UICommonFile/shengjijiemian_LV.png", Place::share(0.2, 0.5, kAnchorMiddleLeft));
    // The label is created with the new level so that the track beside it is placed for that
    // width: going from 9 to 10, it leaves room for two digits before the old level is put back.
    const std::string newLevel = std::to_string(m_endData.level.after);
    Label* level = kit::addNumber(frame, newLevel, kLevelDigits, Place::rightOf(caption, 5));
    Node* track = kit::addPicture(frame, "UIPVERes/zhandoushenglijiemian_1_jingdutiao_D.png", Place::rightOf(level, 5));

    const auto from = static_cast<float>(m_endData.expPercent.before);
    const auto to = static_cast<float>(m_endData.expPercent.after);
    Node* bar = kit::addBar(track, "UIPVERes/zhandoushenglijiemian_1_jingdutiao_N.png", from);
    if (!m_isLevelUp) {
        bar->runAction(ProgressTo::create(1, to));
        return;
    }
    level->setString(std::to_string(m_endData.level.before));
    const auto levelUpCallfun = [=] { level->setString(newLevel); };
    // From 80% at level 9 to 30% at level 10, the bar fills from 80 to 100 in one second, the
    // label turns to 10, and the bar runs from 0 to 30 in another. A gain of several levels still
    // fills only once.
    bar->runAction(Sequence::create(ProgressTo::create(1, 100), Callback::create(levelUpCallfun),
                                    ProgressFromTo::create(1, 0, to)));
}

void BattleEnd::setLevelUpNode() {
    // While this pointer is set, onTouchEnded removes the panel and goes on to the drops instead
    // of leaving the screen.
    Node* panel = m_levelUpNode = kit::addGroup(m_cover, {0, kHeight / 7});
    const std::pair<const char*, BatendStruct::Change> rows[] = {{"好友上限:", m_endData.friendBag},
                                                                 {"英雄背包:", m_endData.heroBag},
                                                                 {"领导力:", m_endData.lead},
                                                                 {"当前体力:", m_endData.strength}};

    // Built from the bottom up, revealed from the top down.
    float y = 0;
    for (const auto& [name, change] : rows) {
        Node* caption = kit::addLabel(panel, name, kFontSize, {kWidth * 2 / 5, y, kAnchorBottomRight}, kGrey);
        Node* before = kit::addLabel(panel, std::to_string(change.before), kFontSize,
                                     {kWidth * 2 / 5 + kWidth / 7, y, kAnchorBottomRight}, kGrey);
        Node* arrow = kit::addPicture(panel, "UIPVERes/zhandoushenglijiemian_1_jiantou.png", Place::rightOf(before));
        Node* after = kit::addLabel(panel, std::to_string(change.after), kFontSize, Place::rightOf(arrow, 20), kGrey);
        // Each row goes in front of the rows below it but keeps its own order: caption, old value,
        // arrow, new value.
        m_hiddenParts.insert(m_hiddenParts.begin(), {caption, before, arrow, after});
        y = above(caption, 20);
    }
    Label* level = kit::addLabel(panel, "LEVEL", 40, {kWidth * 7 / 20, y, kAnchorBottomLeft}, kGrey);
    Label* up = kit::addLabel(panel, "UP", 40, Place::rightOf(level, 40), kGrey);
    // Letters are pushed to the front last to first, and UP before LEVEL, so the queue starts L,
    // E, V, E, L, U, P and then goes through the rows.
    for (Label* word : {up, level}) {
        for (int i = word->getStringLength(); i-- > 0;) m_hiddenParts.push_front(word->getLetter(i));
    }

    for (Node* part : m_hiddenParts) part->setVisible(false);
    // The queue holds plain pointers to the panel's children, so a tap must not remove the panel
    // before the last part has been taken out.
    m_canTouch = false;
    // One part is due per call: 7 letters and 4 rows of 4 make 23. showNextLevelUpPart takes the
    // front without checking for an empty queue, so it must not be called more often than that.
    schedule(
        kRevealTimer, 0.07f, [this](float) { showNextLevelUpPart(); }, m_hiddenParts.size());
}

void BattleEnd::showNextLevelUpPart() {
    Node* part = m_hiddenParts.front();
    m_hiddenParts.pop_front();
    part->setVisible(true);
    part->setScale(2.5f);
    part->runAction(ScaleTo::create(0.1f, 1));
    m_canTouch = m_hiddenParts.empty();
}

void BattleEnd::setDropRes() {
    Node* panel = kit::addGroup(m_cover, {0, kHeight / 12});
    const Node* again = kit::addGeneralButton(panel, 1, "UIButtonLabel/zaizhan.png",
                                              {kWidth * 2 / 7, 0, kAnchorMiddleBottom}, [this] { againTouchEvent(); });
    kit::addGeneralButton(panel, 1, "UIButtonLabel/xiayiguan.png", {kWidth * 5 / 7, 0, kAnchorMiddleBottom},
                          [this] { nextTouchEvent(); });

    const Place corner(0, above(again, 30), kAnchorBottomLeft);
    m_dropList = kit::add(panel, ListView::create(), corner);
    m_dropList->setContentSize({kWidth, kHeight / 4});
    m_dropList->setItemsMargin(15);
    // While there is nothing to scroll, a tap on the list counts as one on the screen.
    m_listCatcher = kit::addTapArea(panel, m_dropList->getContentSize(), corner, [this] { onTouchEnded(); });
    kit::addPicture(panel, "UIPVERes/zhandoushenglijiemian_2_huodezhanlipin.png", Place::above(m_dropList, 10));

    // Without drops no timer starts, and the next tap leaves at once.
    m_canTouch = m_endData.dropImages.empty();
    if (m_canTouch) return;
    // A row of four pictures at 0.2 seconds each takes the 0.8 seconds until the next row, so the
    // two intervals and kDropsPerRow belong together.
    schedule(kRowTimer, 0.8f, [this](float) { showACell(); });
    schedule(kRevealTimer, 0.2f, [this](float) { showDropRes(); });
    // Builds the first row without waiting. It has to follow the scheduling, because showACell
    // stops the row timer when the drops fit in one row; started afterwards, the timer would add
    // an empty row.
    showACell();
}

// Adds the next row of up to four pictures, transparent at first, and queues them for showDropRes.
// Six drops give a row of four and then one of two, after which the row timer stops.
void BattleEnd::showACell() {
    const auto& drops = m_endData.dropImages;
    Layout* row = Layout::create();
    row->setTouchEnabled(true);
    Place place(75, 0, kAnchorBottomLeft);
    for (size_t column = 0; column < kDropsPerRow && m_dropsBuilt < drops.size(); ++column) {
        Node* cell = kit::addPictureStack(row, drops[m_dropsBuilt++], place);
        // The opacity has to pass down to the pictures of the stack, or the cell would not fade as
        // a whole.
        cell->setCascadeOpacityEnabled(true);
        cell->setOpacity(0);
        m_hiddenParts.push_back(cell);
        row->setContentSize({kWidth, cell->getContentSize().height});
        place = Place::rightOf(cell, 30);
    }
    m_dropList->pushBackCustomItem(row);

    // Once the rows are higher than the list, the catcher gives up its touches so that the list
    // can be scrolled, and the newest row is brought into view.
    if (m_dropList->getInnerContainerSize().height > m_dropList->getContentSize().height) {
        m_listCatcher->setTouchEnabled(false);
        m_dropList->jumpToBottom();
    }
    if (m_dropsBuilt == drops.size()) unschedule(kRowTimer);
}

void BattleEnd::showDropRes() {
    // The reveal can catch up with the rows; that tick is skipped and the timer keeps running for
    // the next row.
    if (m_hiddenParts.empty()) return;
    m_hiddenParts.front()->runAction(FadeIn::create(1));
    m_hiddenParts.pop_front();
    // An empty queue alone is not the end: with six drops it can run empty after four, while two
    // are still to be built.
    m_canTouch = m_hiddenParts.empty() && m_dropsBuilt == m_endData.dropImages.size();
    if (m_canTouch) unschedule(kRevealTimer);
}

// Starts no reveal and leaves m_levelUpNode null, so a tap on the cover leads straight to leave.
void BattleEnd::setLoseRes() {
    Node* panel = kit::addGroup(m_cover, {0, kHeight / 6});
    const auto toSquad = [] { game().switchToSquad(); };
    const Node* middle = kit::addGeneralButton(panel, 1, "UIButtonLabel/genghuanyingxiong.png",
                                               {kWidth / 2, 0, kAnchorMiddleBottom}, toSquad);
    kit::addGeneralButton(panel, 1, "UIButtonLabel/tishengyingxiong.png", Place::leftOf(middle, 85),
                          [] { game().switchToHeroBag(); });
    kit::addGeneralButton(panel, 1, "UIButtonLabel/genghuanzhuangbei.png", Place::rightOf(middle, 85), toSquad);
    kit::addPicture(panel, "UIPVERes/zhandoushibaijiemian_tishi.png", Place::above(middle, 100));
}
