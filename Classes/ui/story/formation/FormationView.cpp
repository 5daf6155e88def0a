/*
 * Shows one formation at a time, under a row of tabs and on a board that can be swiped to its
 * neighbours. Tab taps, finished swipes, resyncs and successful answers all end in setExtendView,
 * which reads the player's state into m_data and then rebuilds the children of m_view from it. The
 * title, tabs, arrows and touch listener live outside m_view and outlast a rebuild. m_board does
 * not: it is replaced, so code has to read the member afresh instead of keeping the pointer.
 */
#include "ui/story/formation/FormationView.h"

#include "config/ResPool.h"
#include "config/drop/ConsumeRes.h"
#include "config/hero/HeroResCfg.h"
#include "config/story/LineupRes.h"
#include "config/story/LineupResCfg.h"
#include "control/GameControl.h"
#include "control/game/Shortcuts.h"
#include "model/ModelNotifyId.h"
#include "model/battle/LineupStatus.h"
#include "model/pool/PropsPool.h"
#include "stage/base/Log.h"
#include "stage/input/TouchListener.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/Button.h"
#include "ui/common/layout/Builders.h"
#include "ui/story/Campaign.h"

using namespace stage;
using namespace shortcuts;
using kit::Place;

namespace {

// Tabs count by their place on screen, formations by lineup type, and the two orders differ: tab 0
// shows type 3, whose entry in kFormationIds is 33004000.
struct Tab {
    const char* word;
    uint32_t lineupType;
};

constexpr std::array<Tab, 5> kTabs = {{
    {"UIButtonLabel/anniuwenz_huozhibaoyan.png", 3},
    {"UIButtonLabel/anniuwenz_dadizhiqiang.png", 4},
    {"UIButtonLabel/anniuwenz_shouhuzhixin.png", 0},
    {"UIButtonLabel/anniuwenz_guangzhirouruan.png", 1},
    {"UIButtonLabel/anniuwenz_fengzhipiaoyi.png", 2},
}};
// By lineup type.
constexpr std::array<uint32_t, 5> kFormationIds = {33001000, 33002000, 33003000, 33004000, 33005000};

// Levels count from 0, so this is the highest index into the per-level costs and effects; the
// screen adds 1 when it prints a level.
constexpr uint32_t kTopLevel = kLineupLevelCount - 1;
constexpr float kFontSize = 26;
constexpr Color3 kGold{255, 185, 40};
// The board stands on this line and the name plate hangs from it, with the description below the
// plate, so changing it moves both halves of the view.
constexpr float kBoardBottom = 600;
constexpr float kCostBottom = 190;
// Where the board rests. Drags and slides are offsets from this x, so 0 means home.
constexpr float kRestX = kit::kDesignCenter.x;
// The step of one update call, which ignores its time argument, so the speed of a slide follows
// the frame rate.
constexpr float kPointsPerFrame = 15;

// Finds the last entry by address, not by text, so an equal string earlier in the list still gets
// the separator. Entries A and B give "A、B。", and an empty list gives an empty string.
std::string listed(const std::vector<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries) text += entry + (&entry == &entries.back() ? "。" : "、");
    return text;
}

}  // namespace

// The order matters: setExtendView(0) fills m_view and lights a tab, so both must exist, and
// addSwiping reads the position of m_board, which that call creates.
bool FormationView::init() {
    if (!RZDrawLayer::init()) return false;
    addTitleAndTabs();
    m_view = kit::addGroup(getContentNode(), {0, 0}, {kit::kDesignWidth, kit::kDesignHeight});
    setExtendView(0);
    addSwiping();
    return true;
}

void FormationView::addTitleAndTabs() {
    Node* title = kit::addPicture(getContentNode(), "UIPVERes/zhenfajiemian_biaoti.png",
                                  {kRestX, kit::kDesignHeight, kAnchorMiddleTop});
    kit::addBackButton(title, Place::inside(kAnchorMiddleRight).moved(-10, 0), [] { game().removeLastGroup(); });

    Place place(0, title->getBoundingBox().getMinY(), kAnchorTopLeft);
    for (size_t tab = 0; tab < kTabs.size(); ++tab) {
        // The lambda copies the index, so each button keeps its own tab after the loop has moved
        // on.
        m_tabs.push_back(kit::addGeneralButton(getContentNode(), 1, kTabs[tab].word, place.z(1),
                                               [this, tab] { setExtendView(tab); }));
        place = Place::rightOf(m_tabs.back(), -8);
    }
}

void FormationView::setExtendView(size_t tab) {
    // Stops a slide still under way, since the board it moves is about to be replaced by one at
    // rest.
    unscheduleUpdate();
    m_tab = tab;
    for (Button* button : m_tabs) {
        // The current tab takes no taps, so tapping it cannot rebuild the view for nothing.
        button->setTouchEnabled(button != m_tabs[tab]);
        button->setColor(button == m_tabs[tab] ? color::kWhite : color::kGray);
    }
    // Data comes before the layer, which draws from m_data.
    setViewData(kTabs[tab].lineupType);
    setViewLayer(kTabs[tab].lineupType);
}

// Replaces m_data as a whole, so the names, counts and costs of the tab shown before fall back to
// empty and 0 even when this method returns early.
void FormationView::setViewData(uint32_t type) {
    const Lineup& entry = *campaign::lineup().getLineup(type);
    // The level is capped at kTopLevel, which keeps it within the range that the lookups by level
    // and the "LV" label count on.
    m_data = {ResPool::getLineupResPool()->getRes(entry.getResId()), entry.getIsLearn(),
              std::min(entry.getLevel(), kTopLevel)};
    const LineupRes* formation = m_data.formation;
    if (!formation) return;

    // A learned formation pays the upgrade price listed at its current level; an unlearned one
    // pays a single learning price that does not depend on level.
    m_data.bookCost =
        m_data.learned ? entryAt(formation->getUpgradeConsumeBook(), m_data.level) : formation->getLearnConsumeBook();
    m_data.coinCost =
        m_data.learned ? entryAt(formation->getUpgradeConsumeCoin(), m_data.level) : formation->getLearnConsumeCoin();
    const Props* books =
        PropsPool::getPropsPool()->getPropsInfo(ResPool::getLineupResCfg()->getLineupBookType(entry.getResId()));
    // With no book entry or no resource for it, the name and icon stay empty and the held count
    // stays 0; addCostPanel then leaves the icon out.
    if (const ConsumeRes* book = books ? ResPool::getConsumeResPool()->getRes(books->getResId()) : nullptr) {
        m_data.bookName = book->getName();
        m_data.bookIcon = book->getImageName();
        m_data.booksHeld = books->getCount();
    }
}

// Builds one sentence of bonuses at the given level, counted from 0, and a second one of the
// formations it counters. It touches no member, so it serves any formation and not just the one
// shown.
std::string FormationView::getLineupDescript(const LineupRes& formation, uint32_t level) {
    std::vector<std::string> effects;
    for (const LineupEffect& effect : formation.getEffectList()) {
        // Row 0 is the front and 1 the middle; every other value reads as the back row.
        const char* row = effect.row == 0 ? "前排" : effect.row == 1 ? "中排" : "后排";
        const std::string& property = ResPool::getHeroResCfg()->getPropertyName(effect.property);
        effects.push_back(format("提升%s%s%u%%", row, property.c_str(), entryAt(effect.value, level)));
    }
    std::vector<std::string> counters;
    for (const LineupRefrain& counter : formation.getRefrainList()) {
        const LineupRes* other = ResPool::getLineupResPool()->getRes(counter.lineupResId);
        // A countered formation without a resource is skipped, as it has no name to print. The
        // doubled percent signs print one: a name X with 20 gives "X20%".
        if (other) counters.push_back(format("%s%u%%", other->getName().c_str(), counter.addHurt));
    }
    return listed(effects) + "\n克制" + listed(counters);
}

void FormationView::setViewLayer(uint32_t type) {
    m_view->removeAllChildren();
    // Drawn even when there is no formation data, because the swipe code uses m_board without
    // checking it and the player must be able to swipe on.
    addBoard(type);
    if (!m_data.formation) return;

    Node* plate = kit::addPicture(m_view, "UIPVERes/zhenfajiemian_kuang.png", {50, kBoardBottom, kAnchorTopLeft});
    const Rect name = plate->getBoundingBox();
    kit::addLabel(plate, m_data.formation->getName(), kFontSize, {}, kGold);
    kit::addParagraph(m_view, getLineupDescript(*m_data.formation, m_data.level), kFontSize, 570,
                      {80, name.getMinY() - 30, kAnchorTopLeft});
    if (m_data.learned) {
        kit::addLabel(m_view, format("LV%u/%u", m_data.level + 1, kTopLevel + 1), kFontSize,
                      {kit::kDesignWidth - 50, name.getMidY(), kAnchorMiddleRight}, kGold);
    }
    // Below the top level the panel offers the next step; at the top there is nothing left to buy
    // and a notice stands in its place.
    if (m_data.level < kTopLevel) return addCostPanel();
    Node* done = kit::addLabel(m_view, "已达最大等级", kFontSize, {80, kCostBottom, kAnchorMiddleLeft}, color::kRed);
    // Set afterwards because the offset is three times the label's own height, known only once the
    // text is laid out.
    done->setPositionY(kCostBottom + 3 * done->getContentSize().height);
}

void FormationView::addBoard(uint32_t type) {
    m_board = kit::addCutImage(m_view, type, {kRestX, kBoardBottom, kAnchorMiddleBottom});
    // Looked up by type in kFormationIds and not taken from m_data, so the board does not depend
    // on what setViewData found.
    const LineupRes* formation = ResPool::getLineupResPool()->getRes(kFormationIds[type]);
    if (!formation) return;
    for (const LineupPoint& point : formation->getLineupPoint()) {
        kit::addPicture(m_board, campaign::kCardBack, campaign::addSlotMark(m_board, kFormationIds[type], point, 250));
    }
}

void FormationView::addCostPanel() {
    Node* frame = kit::addPicture(m_view, "UIEquipRes/tongyongkuang1.png", {80, kCostBottom, kAnchorBottomLeft});
    if (!m_data.bookIcon.empty()) kit::addArt(frame, m_data.bookIcon);
    const Rect box = frame->getBoundingBox();
    kit::addGeneralButton(m_view, 1,
                          m_data.learned ? "UIButtonLabel/anniuwenzi_shengji.png" : "UIButtonLabel/anniuwenz_xuexi.png",
                          {kit::kDesignWidth - 90, box.getMidY(), kAnchorMiddleRight}, [this] { buttonTouchEvent(); });

    // The lines are stacked upwards: each starts 10 above the top of the one before, so coins end
    // up lowest and the book's name highest.
    float bottom = kCostBottom;
    for (const std::string& line : {format("金币: %u", m_data.coinCost),
                                    format("数量: %u/%u", m_data.booksHeld, m_data.bookCost), m_data.bookName}) {
        bottom = kit::addLabel(m_view, line, kFontSize, {box.getMaxX() + 20, bottom, kAnchorBottomLeft})
                     ->getBoundingBox()
                     .getMaxY() +
                 10;
    }
}

// Reachable only through the cost panel, which is built only when m_data.formation is set, hence
// no check for null. Books are checked before coins, so a player short of both hears about the
// books. The view changes when the answer reaches updateNotify, not here.
void FormationView::buttonTouchEvent() {
    if (m_data.booksHeld < m_data.bookCost) return game().loadMsgNotify(MsgNotify::kOk, m_data.bookName + "不足");
    if (player().getCoinSum() < m_data.coinCost) return game().loadMsgNotify(MsgNotify::kOk, "金币不足");
    const uint32_t lineupId = m_data.formation->getResId();
    m_data.learned ? game().postLineupUpgrade(lineupId) : game().postLineupLearn(lineupId);
}

int FormationView::updateNotify(int code, int result, const void*) {
    // A resync redraws the same tab but is not claimed: the next line returns 0 for it.
    if (code == kNotifyResynced) setExtendView(m_tab);
    if (code != kCmdLineupUpgrade && code != kCmdLineupLearn) return 0;
    // A failed request is claimed too, but the view stays as it was because nothing was learned or
    // raised.
    if (result != 0) return 1;
    setExtendView(m_tab);
    // The hint hangs on the content node, not on m_view, so a later rebuild does not remove it.
    kit::showHint(getContentNode(), code == kCmdLineupUpgrade ? "升级成功" : "学习成功");
    return 1;
}

void FormationView::addSwiping() {
    const float y = m_board->getBoundingBox().getMidY();
    const std::string arrow = "UIHeroRes/zhenrongjiemian_jiantou.png";
    kit::addPicture(getContentNode(), arrow, {10, y, kAnchorMiddleLeft})->setFlippedX(true);
    kit::addPicture(getContentNode(), arrow, {kit::kDesignWidth - 10, y, kAnchorMiddleRight});

    // Both points are converted to content coordinates, the space in which the board is placed,
    // before they are subtracted.
    const auto distanceOf = [this](const Touch& touch) {
        return touchPToContentP(touch.getLocation()).x - touchPToContentP(touch.getStartLocation()).x;
    };
    // Turns the drag into a direction and lets update do the moving. The board leaves only when
    // dragged more than a quarter of the design width; at exactly a quarter it returns.
    const auto letGo = [this](float distance) {
        m_leaving = std::abs(distance) <= kit::kDesignWidth / 4 ? 0 : distance > 0 ? 1 : -1;
        scheduleUpdate();
    };
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [this](const Touch& touch) {
        if (!m_board->containsWorldPoint(touch.getLocation())) return false;
        // Catches a board that is still sliding, so that update and the finger do not both move
        // it; the release decides its direction anew.
        unscheduleUpdate();
        return true;
    };
    listener->onTouchMoved = [=, this](const Touch& touch) { m_board->setPositionX(kRestX + distanceOf(touch)); };
    listener->onTouchEnded = [=](const Touch& touch) { letGo(distanceOf(touch)); };
    // A cancelled touch counts as no distance, so the board goes home however far it was dragged.
    listener->onTouchCancelled = [=](const Touch&) { letGo(0); };
    addTouchListener(listener);
}

void FormationView::update(float) {
    float offset = m_board->getPositionX() - kRestX;
    // A leaving board moves a full step each frame. A returning one moves at most a step and never
    // past home: an offset of 40 becomes 25, 10 and then exactly 0, which the test for the end
    // relies on.
    offset += m_leaving != 0 ? static_cast<float>(m_leaving) * kPointsPerFrame
                             : std::clamp(-offset, -kPointsPerFrame, kPointsPerFrame);
    m_board->setPositionX(kRestX + offset);
    if (m_leaving == 0 && offset == 0) unscheduleUpdate();
    // Moving right shows the previous tab and moving left the next, wrapping at both ends: from
    // tab 0 to the right (0 + 5 - 1) % 5 is 4, from tab 4 to the left (4 + 5 + 1) % 5 is 0. Adding
    // the size first keeps the unsigned sum from going below zero.
    if (std::abs(offset) > kit::kDesignWidth) setExtendView((m_tab + kTabs.size() - m_leaving) % kTabs.size());
}
