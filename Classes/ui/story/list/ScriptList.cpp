/*
 * Builds the scrolling cells for stories and for the sections of a story, and passes taps on them
 * to an owner. The public setters append in call order, so the owner decides the sorting. Each
 * tappable cell goes through addCell, which ties the button to an id and a kind of tap; report
 * then hands both to the owner's updateWidget. Only the activity countdowns can be changed after a
 * cell is built, and for other changes the owners make a new list.
 */
#include "ui/story/list/ScriptList.h"

#include "config/story/StoryResCfg.h"
#include "control/GameControl.h"
#include "control/game/Shortcuts.h"
#include "framework/notify/WidgetNotify.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/Button.h"
#include "stage/widget/ListView.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/list/ListParts.h"
#include "ui/common/panel/RZPannelFrame.h"
#include "ui/hall/FunctionGate.h"

using namespace stage;
using namespace shortcuts;
using kit::Place;

namespace {

constexpr Color3 kTextColor{179, 209, 229};
constexpr Color3 kClosedTextColor{200, 200, 200};
// Both the background of a normal section and the measure for the width of the description cell.
const std::string kSectionPicture = "UICommonFile/putongguankalan_N.png";

Button* makeEliteButton() {
    return Button::create("UICommonFile/jubenjiemian(zhangjie)_jingying_kuang.png",
                          "UICommonFile/jubenjiemian(zhangjie)_jingying_kuang_S.png");
}

void addNewMark(Node* cell) {
    kit::addPicture(cell, "UIPVERes/junbenjiemian(guanka)_xinkaiqi.png", Place::inside(kAnchorTopLeft));
}

// Returns the frame even when the hero is not found, because addSectionCell takes the text's left
// edge from its width; then it has no art and no tap.
Node* addBossPortrait(Node* cell, uint32_t heroId) {
    const std::string frame = "UIGeneral/tongyongkuang1.png";
    Button* portrait = kit::addButton(cell, frame, frame, Place::inside(kAnchorMiddleLeft));
    if (const auto [hero, res] = kit::lookUpHero(heroId); hero) {
        kit::addArt(portrait, res->getIconName(hero->getQuality()));
        portrait->onTap([heroId] { game().switchToHeroProperty(heroId); });
    }
    return portrait;
}

// Places the stars from right to left, starting beside the neighbour, so the lit ones are those
// nearest to it: with 2 lit, the two rightmost shine and those further left are dark. A closed
// cell changes only the picture of the lit stars.
void addStars(Node* cell, const Node* rightNeighbour, uint32_t lit, bool closed) {
    const char* litPicture = closed ? "UIPVERes/xingxing_D.png" : "UIPVERes/xingxing.png";
    // Above the line of the tries text.
    Place place = Place::leftOf(rightNeighbour, 10).moved(0, 20);
    for (uint32_t i = 0; i < StoryResCfg::getMaxStar(); ++i) {
        place = Place::leftOf(
            kit::addPicture(cell, i < lit ? litPicture : "UIPVERes/junbenjiemian(guanka)_anxing.png", place), 2);
    }
}

}  // namespace

bool ScriptList::init() {
    if (!Layout::init()) return false;
    m_listView = kit::add(this, ListView::create(), {0, 0});
    m_listView->setContentSize({kit::kDesignWidth, 813});
    m_listView->setItemsMargin(5);
    m_listView->setGravity(ListView::Gravity::CenterHorizontal);
    return true;
}

// Wraps the button in a layout of the same size, so that labels and marks can be added beside the
// button and over it. The button goes in first and therefore lies behind what callers add to the
// returned cell.
Node* ScriptList::addCell(Button* button, uint32_t id, Tap tap) {
    Layout* cell = Layout::create();
    cell->setContentSize(button->getContentSize());
    cell->setTouchEnabled(true);
    cell->setTag(static_cast<int>(id));
    kit::add(cell, button)->onTap([=, this] { report(id, tap); });
    m_listView->pushBackCustomItem(cell);
    return cell;
}

void ScriptList::report(uint32_t id, Tap tap) {
    // Without an owner a tap is dropped. The pointer is not owned, so the owner has to outlive the
    // list; both layers that pass themselves here also hold the list as a child of their content.
    if (m_owner) m_owner->updateWidget(kTapped, id, tap, nullptr);
}

void ScriptList::setChapterCell(uint32_t storyId, const std::string& name, uint32_t passStar, uint32_t maxStar,
                                StoryType type, bool passed) {
    Button* button = type == kStoryExpert ? makeEliteButton()
                                          : Button::create("UICommonFile/jubenjiemian(zhangjie)_kuang_N.png",
                                                           "UICommonFile/jubenjiemian(zhangjie)_kuang_S.png");
    Node* cell = addCell(button, storyId, kTapStory);
    kit::addLabel(cell, name, 32, Place::share(0.1, 0.5, kAnchorMiddleLeft), kTextColor);
    // When the star panel cannot be created, the cell goes without its star count and is otherwise
    // complete.
    if (RZPannelFrame* stars = RZPannelFrame::createWithFiles("UIPVERes/xingxing.png", 20)) {
        stars->setLabelFontSize(32);
        stars->setLabelString(format("%u/%u", passStar, maxStar));
        stars->setLabelStringColor({255, 240, 155});
        kit::add(cell, stars, Place::share(0.7, 0.5, kAnchorMiddleLeft));
    }
    if (!passed) addNewMark(cell);
}

void ScriptList::setActivityStoryCell(uint32_t storyId, const std::string& name, uint32_t remainMinutes, bool open) {
    Button* button =
        open ? makeEliteButton() : Button::create("UICommonFile/jubenjiemian(zhangjie)_huodong_kuang_D.png");
    // A closed story stays visible with its countdown, but its button takes no touch and so never
    // reports a tap.
    button->setTouchEnabled(open);
    Node* cell = addCell(button, storyId, kTapStory);
    kit::addLabel(cell, name, 32, Place::share(0.1, 0.5, kAnchorTopLeft), kTextColor);
    kit::addLabel(cell, open ? "开启中" : "未开启", 20, Place::share(0.1, 0.5, kAnchorBottomLeft).moved(0, 10),
                  kTextColor);
    // Created empty and registered first, because freshActivity finds the label through this map;
    // that way the wording lives in one place. The cells own the labels, and the map's pointers
    // hold because this class never removes a cell.
    m_countdowns[storyId] = kit::addLabel(cell, "", 22, Place::share(0.6, 0.5, kAnchorMiddleLeft), {238, 238, 238});
    freshActivity(storyId, remainMinutes, open);
}

void ScriptList::freshActivity(uint32_t storyId, uint32_t remainMinutes, bool open) {
    const auto found = m_countdowns.find(storyId);
    // The owner refreshes every activity id it knows, including one that got no cell because its
    // story has no resource.
    if (found == m_countdowns.end()) return;
    // Counts down to closing for an open story and to opening for a closed one. 135 minutes print
    // as 2小时15分钟.
    found->second->setString(
        format("%s：%u小时%u分钟", open ? "关闭剩余" : "开启剩余", remainMinutes / 60, remainMinutes % 60));
}

Node* ScriptList::addSectionCell(Button* button, const Section& section, bool open) {
    // A maximum of 0 means no limit, so 0 of 0 tries is still playable while 0 of 3 is used up.
    const bool usedUp = section.maxTimes != 0 && section.remainTimes == 0;
    button->setTouchEnabled(open && !usedUp);
    // Only a used-up section loses its brightness; one that is merely closed is marked by its text
    // colour and takes no touch.
    button->setBright(!usedUp);
    Node* cell = addCell(button, section.id, kTapSection);

    // Read back from the button, so the text follows both reasons for being unplayable.
    const Color3 color = button->isTouchEnabled() ? kTextColor : kClosedTextColor;
    const float left = addBossPortrait(cell, section.bossHeroId)->getContentSize().width + 10;
    const Vec2 middle = cell->getContentSize().center();
    // The name sits just above the middle line and the strength just below it, both starting right
    // of the portrait; the tries share the lower line and appear only where there is a limit.
    kit::addLabel(cell, section.name, 28, {left, middle.y + 4, kAnchorBottomLeft}, color);
    kit::addLabel(cell, format("需要体力:%u", section.needStrength), 24, {left, middle.y - 10, kAnchorTopLeft}, color);
    if (section.maxTimes != 0) {
        kit::addLabel(cell, format("剩余次数:%u/%u", section.remainTimes, section.maxTimes), 24,
                      {middle.x, middle.y - 10, kAnchorTopLeft}, color);
    }
    return cell;
}

void ScriptList::setSectionCell(const Section& section, uint32_t passStar) {
    Button* button =
        Button::create(kSectionPicture, "UICommonFile/putongguankalan_S.png", "UICommonFile/putongguankalan_D.png");
    Node* cell = addSectionCell(button, section, true);

    Button* sweep = Button::create("UICommonFile/junbenjiemian(guanka)_saodang_N.png",
                                   "UICommonFile/junbenjiemian(guanka)_saodang_S.png",
                                   "UICommonFile/junbenjiemian(guanka)_saodang_D.png");
    kit::add(cell, sweep, Place::inside(kAnchorMiddleRight).moved(-30, 0));
    // One star is enough to enable the button here; SectionLayer::sweepSection asks for the full
    // number and tells the player so.
    kit::setUsable(sweep, passStar > 0 && button->isTouchEnabled());
    sweep->onTap([this, sectionId = section.id] { sweepButtonTouchEvent(sectionId); });

    // Needs the sweep button already placed, since the stars line up from its left side.
    addStars(cell, sweep, passStar, !button->isTouchEnabled());
    if (passStar == 0) addNewMark(cell);
}

void ScriptList::setActivitySectionCell(const Section& section, bool open) {
    Node* cell = addSectionCell(Button::create("UICommonFile/jubenhuodong_kuang.png"), section, open);
    kit::addPicture(cell, open ? "UICommonFile/jubenhuodong_yikaiqi.png" : "UICommonFile/jubenhuodong_weikaiqi.png",
                    Place::inside(kAnchorMiddleRight).moved(-30, 0));
}

// Appends the text as a cell as wide as a section picture, with a margin of 5% on either side: a
// width of 600 gives lines of 540 starting at 30.
void ScriptList::setSectionDescriptiion(const std::string& text) {
    const float width = kit::makePicture(kSectionPicture)->getContentSize().width;
    Layout* cell = Layout::create();
    const Node* label =
        kit::addParagraph(cell, "    " + text, 24, width * 0.9f, {width * 0.05f, 0, kAnchorBottomLeft}, kTextColor);
    // Set after the paragraph is made, because its height depends on how the text wraps; a tenth
    // is added as space.
    cell->setContentSize({width, label->getContentSize().height * 1.1f});
    cell->setTouchEnabled(true);
    m_listView->pushBackCustomItem(cell);
}

float ScriptList::getScrolled() const {
    return kit::getScrolled(m_listView);
}

void ScriptList::scrollTo(float scrolled) {
    kit::scrollTo(m_listView, scrolled);
}

// The VIP level is checked first, then the unlocked function, and the owner hears of the tap only
// when both pass. The star count is left to the owner.
void ScriptList::sweepButtonTouchEvent(uint32_t sectionId) {
    if (player().getVipLv() == 0) return game().loadMsgNotify(MsgNotify::kOk, "开启VIP后可使用扫荡功能");
    if (checkUnlocked(UnlockFunctionRes::kFunctionSweep)) report(sectionId, kTapSweep);
}
