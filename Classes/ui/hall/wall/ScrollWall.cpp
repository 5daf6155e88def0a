/*
 * Builds the town as three groups inside one horizontal scroll view and moves two of them farther
 * than the view scrolls, which gives the depth. Setup runs from the scroll view to the depths,
 * then the buildings that stand on them, then the lessons that point at those buildings. From then
 * on scrolling shifts the depths, while the frame update polls the mail managers and turns the
 * mailbox's lamp on or off. Tapped buildings hand over to GameControl.
 */
#include "ui/hall/wall/ScrollWall.h"

#include "control/GameControl.h"
#include "model/mail/StrengthMailManage.h"
#include "model/mail/SystemMailManage.h"
#include "stage/widget/ScrollView.h"
#include "ui/common/layout/Builders.h"
#include "ui/hall/FunctionGate.h"
#include "ui/hall/wall/WallMessageBTN.h"

using namespace stage;

namespace {

constexpr Size kViewSize{720, 886};
constexpr float kScrollRange = 1147.5f;
// How much farther than the back depth the other two travel.
constexpr float kMiddleLead = 0.2f;
constexpr float kFrontLead = 0.55f;
// The front depth moves 1.55 times the scroll, so at the right end it has travelled 1778.625.
// Added to the view's 720 this makes 2498.625, the point that then meets the view's right edge.
constexpr float kFrontWidth = kViewSize.width + (1 + kFrontLead) * kScrollRange;

// A manager that does not exist counts as having no mail.
bool hasNewMail() {
    const SystemMailManage* system = SystemMailManage::getManage();
    const StrengthMailManage* gifts = StrengthMailManage::getManage();
    return (system && system->getNotify()) || (gifts && gifts->getNotify());
}

}  // namespace

bool ScrollWall::init() {
    setContentSize(kViewSize);
    m_scrollView = kit::add(this, ScrollView::create(), {0, 0});
    m_scrollView->setDirection(ScrollView::Direction::Horizontal);
    m_scrollView->setContentSize(kViewSize);
    m_scrollView->setInnerContainerSize({kViewSize.width + kScrollRange, kViewSize.height});
    m_scrollView->addScrollListener([this](ScrollView*, ScrollView::EventType event) {
        if (event == ScrollView::EventType::Scrolling) scrollViewEvent();
    });
    addDepths();
    addBuildings();
    // The tutorial comes last: it takes the touches first, so its target must be the one in view.
    setLock();
    setGuide();
    scheduleUpdate();
    return true;
}

void ScrollWall::addDepths() {
    addDepth("UIHallRes/beijingdiceng_0", 5, 452);
    m_middle = addDepth("UIHallRes/beijingzhongceng_0", 3, 30);
    m_front = addDepth("UIHallRes/beijingqianceng_0", 4, 0);
    kit::addPicture(m_front, "UIHallRes/beijingzuobiancao.png", kit::Place(0, 0, kAnchorBottomLeft).z(1));
    kit::addPicture(m_front, "UIHallRes/beijingyoubianshu.png", kit::Place(kFrontWidth, 0, kAnchorBottomRight).z(1));
}

// Lays the numbered tiles side by side, starting at 1, each from where the last one's width ends.
// The caller gets the group, so that it can be shifted as a whole.
Node* ScrollWall::addDepth(const std::string& tileName, int tiles, float y) {
    Node* depth = kit::addGroup(m_scrollView, {0, y});
    float left = 0;
    for (int i = 1; i <= tiles; ++i) {
        const std::string tile = tileName + std::to_string(i) + ".png";
        left += kit::addPicture(depth, tile, {left, 0, kAnchorBottomLeft})->getContentSize().width;
    }
    return depth;
}

// Dragging does not change m_view, so entering again returns to the last view set by code.
void ScrollWall::onEnter() {
    lookAt(m_view);
}

void ScrollWall::lookAt(float percent) {
    m_view = percent;
    m_scrollView->jumpToPercent(percent);
    // Aligns the depths at once, whether or not the jump raises a scrolling event.
    scrollViewEvent();
}

// The container's x falls from 0 to -1147.5. At -100 the middle group gets another -20 and the
// front one -55.
void ScrollWall::scrollViewEvent() {
    const float x = m_scrollView->getInnerContainerPosition().x;
    m_middle->setPositionX(x * kMiddleLead);
    m_front->setPositionX(x * kFrontLead);
}

void ScrollWall::update(float) {
    if (!m_poll.isDue()) return;
    if (hasNewMail()) {
        setMessageNewRemind();
    } else {
        reSetMessageNewRemind();
    }
}

void ScrollWall::setMessageNewRemind() {
    if (m_mailbox) m_mailbox->setMessageAni();
}

void ScrollWall::reSetMessageNewRemind() {
    if (m_mailbox) m_mailbox->resetMessageAni();
}

// The glows and the floating parts stop and start by themselves.
void ScrollWall::setDidPause() {
    m_mailbox->didPause();
}

void ScrollWall::setDidResume() {
    m_mailbox->didResume();
    scheduleUpdate();
}

// Static, like the other handlers, so that the lessons can pass it as a plain function pointer.
void ScrollWall::storyTouchEvent() {
    GameControl::getControl()->switchScriptLayer(kStoryNormal);
}

void ScrollWall::pubTouchEvent() {
    GameControl::getControl()->switchToHeroBag();
}

void ScrollWall::altarTouchEvent() {
    GameControl::getControl()->switchToAltarSummonLayer(0);
}

void ScrollWall::refineryTouchEvent() {
    if (checkUnlocked(UnlockFunctionRes::kFunctionRefinery)) GameControl::getControl()->switchToHeroRefiSwitchLayer();
}

void ScrollWall::matrixTouchEvent() {
    if (checkUnlocked(UnlockFunctionRes::kFunctionLineup)) GameControl::getControl()->switchToFormationView();
}
