/*
 * Lets the player drag the card sideways to reach its neighbours in the list. A touch moves the
 * panel, letGo chooses a direction, and update slides the panel frame by frame, either back to
 * rest or off the screen, where fetchNeighbour asks for the next card. m_slide stays set from the
 * release until comeToRest, which also covers the wait for the reply.
 */
#include "control/GameControl.h"
#include "model/friend/FriendListManage.h"
#include "stage/input/TouchListener.h"
#include "stage/scene/Sprite.h"
#include "ui/common/layout/Builders.h"
#include "ui/friend/FriendParts.h"
#include "ui/friend/FriendsInfoView.h"

using namespace stage;

namespace {

constexpr float kRestX = kit::kDesignCenter.x;
constexpr float kSwipeDistance = kit::kDesignWidth / 4;
constexpr float kPointsPerFrame = 15;

}  // namespace

bool FriendsInfoView::canSwipe() const {
    return m_withActions && FriendListManage::getManage()->getFriendCount(m_type) >= 2;
}

void FriendsInfoView::addSwiping() {
    // Checked once here for the arrows and the listener, and again at each touch, since the list
    // can shrink while the card is open.
    if (!canSwipe()) return;
    for (const bool left : {true, false}) {
        Sprite* arrow = kit::addPicture(getContentNode(), "UIHeroRes/zhenrongjiemian_jiantou.png", kit::kDesignCenter);
        const float inset = arrow->getContentSize().width;
        arrow->setPositionX(left ? inset : kit::kDesignWidth - inset);
        arrow->setFlippedX(left);
    }

    const auto distanceOf = [this](const Touch& touch) {
        return touchPToContentP(touch.getLocation()).x - touchPToContentP(touch.getStartLocation()).x;
    };
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [this](const Touch& touch) {
        // Refusing touches during a slide or a pending request keeps a finger from moving the
        // panel against update or starting a second request.
        return m_slide == Slide::kNone && canSwipe() && m_panel->containsWorldPoint(touch.getLocation());
    };
    // The lambda distanceOf is captured by copy, because the listener outlives this function.
    listener->onTouchMoved = [=, this](const Touch& touch) { m_panel->setPositionX(kRestX + distanceOf(touch)); };
    listener->onTouchEnded = [=, this](const Touch& touch) { letGo(distanceOf(touch)); };
    listener->onTouchCancelled = [this](const Touch&) { comeToRest(); };
    m_panel->addTouchListener(listener);
}

void FriendsInfoView::letGo(float distance) {
    // A quarter of the design width still counts as too short and slides back. Beyond that, a drag
    // to the right leads to the previous player and one to the left to the next.
    m_slide = std::abs(distance) <= kSwipeDistance ? Slide::kBack : distance > 0 ? Slide::kToPrevious : Slide::kToNext;
    scheduleUpdate();
}

void FriendsInfoView::update(float) {
    float offset = m_panel->getPositionX() - kRestX;
    // Ends within one step of the middle, or the card would swing around it: an offset of 40 goes
    // to 25, then 10, then to rest.
    if (m_slide == Slide::kBack && std::abs(offset) <= kPointsPerFrame) return comeToRest();

    const bool goesRight = m_slide == Slide::kBack ? offset < 0 : m_slide == Slide::kToPrevious;
    offset += goesRight ? kPointsPerFrame : -kPointsPerFrame;
    m_panel->setPositionX(kRestX + offset);
    if (m_slide != Slide::kBack && std::abs(offset) > kit::kDesignWidth) fetchNeighbour(goesRight ? -1 : 1);
}

void FriendsInfoView::fetchNeighbour(int step) {
    // Stops the slide but leaves m_slide set, so the panel waits off the screen until comeToRest.
    unscheduleUpdate();
    const FriendListManage* lists = FriendListManage::getManage();
    const int count = lists->getFriendCount(m_type);
    if (count == 0) return comeToRest();

    // From a player who has left the list, either way leads to its head.
    const int index = m_entry ? friends::indexIn(m_type, m_entry->getFriendId()) : -1;
    // Wraps around at both ends. Of three players, index 0 with step -1 gives (0 - 1 + 3) % 3 = 2,
    // and index 2 with step 1 gives 0. Adding count keeps the left side from going negative, where
    // % would give a negative index.
    const FriendListInfo* neighbour = lists->getFriendByIndex(m_type, index < 0 ? 0 : (index + step + count) % count);
    // From a timer, which no walk names this card in; a screen opened above it meanwhile must not take the reply.
    const GameControl::SendingAs sending(this);
    GameControl::getControl()->getFriendInfo(neighbour->getFriendId());
}

void FriendsInfoView::comeToRest() {
    unscheduleUpdate();
    m_slide = Slide::kNone;
    m_panel->setPositionX(kRestX);
}
