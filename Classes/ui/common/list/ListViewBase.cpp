/*
 * Runs one page through a small state machine that two sets of touch handlers share: the
 * `handle...Logic` methods for touches on rows and the `onTouch...` methods for the empty area. A
 * press leads to scrolling or dragging, and letting go of a drag leads to one of two slides, which
 * `update` carries on frame by frame. A slide ends in `settle`, either directly or by way of a
 * page call that tells the owner to turn.
 */
#include "ui/common/list/ListViewBase.h"

#include <cmath>
#include <numbers>

#include "framework/scene/Placement.h"
#include "ui/common/list/BackpackBase.h"

using namespace stage;

namespace {

// Degrees from the vertical, with a hair's breadth for rounding.
constexpr double kWidestScrollAngle = 35.0001;
constexpr float kTurnDistance = 200;
constexpr float kSlidePerFrame = 15;

Vec2 getTravel(const Touch& touch) {
    return touch.getLocation() - touch.getStartLocation();
}

// The angle is measured from the vertical: a travel of (7, 10) gives just under 35 degrees and
// scrolls, while (10, 10) gives 45 and does not. Without the check on y, a touch that has not
// moved would give 0 degrees and count as upright.
bool isUpright(const Vec2& travel) {
    const double angle = std::atan2(std::abs(travel.x), std::abs(travel.y)) * 180 / std::numbers::pi;
    return travel.y != 0 && angle <= kWidestScrollAngle;
}

}  // namespace

bool ListViewBase::init() {
    if (!ListView::init()) return false;
    setSwallowTouches(false);
    return true;
}

void ListViewBase::update(float dt) {
    ListView::update(dt);
    if (m_state == State::kSlidingOut || m_state == State::kSlidingBack) slide();
}

// A page taken off the screen in the middle of a drag or slide comes back straight and ready for
// touches.
void ListViewBase::onExit() {
    ListView::onExit();
    settle();
}

void ListViewBase::setReflashContainerSize() {
    // The room comes first, so that the forced layout already counts it.
    keepEndRoom();
    forceDoLayout();
}

void ListViewBase::prePageCallFunN() {
    // Keeps the page alive until the end of this call, even if the owner drops it while turning.
    // The page is settled before the owner hears of it, so it is no longer sliding by then.
    const RefPtr<Node> held = this;
    settle();
    if (BackpackBase* owner = getOwner()) owner->prePageCallFunN();
}

void ListViewBase::nextPageCallFunN() {
    const RefPtr<Node> held = this;
    settle();
    if (BackpackBase* owner = getOwner()) owner->nextPageCallFunN();
}

bool ListViewBase::onTouchBegan(const Touch& touch) {
    const BackpackBase* owner = getOwner();
    // A touch is refused while the page is still sliding, so a new drag cannot start from a page
    // that is half way out.
    if (!owner || !owner->getIsPageMove() || m_state != State::kReady || getItems().empty()) return false;
    if (!Widget::onTouchBegan(touch)) return false;
    m_state = State::kPressed;
    return true;
}

void ListViewBase::onTouchMoved(const Touch& touch) {
    if (m_state == State::kPressed) {
        chooseDirection(touch);
    } else if (m_state == State::kDragging) {
        followSideways(touch);
    }
}

void ListViewBase::onTouchEnded(const Touch& touch) {
    letGo();
    Widget::onTouchEnded(touch);
}

void ListViewBase::onTouchCancelled(const Touch& touch) {
    letGo();
    Widget::onTouchCancelled(touch);
}

void ListViewBase::handlePressLogic(const Touch& touch) {
    if (m_state != State::kReady) return;
    ListView::handlePressLogic(touch);
    m_state = State::kPressed;
}

void ListViewBase::handleMoveLogic(const Touch& touch) {
    if (!getOwner()) return;
    // These are separate checks, not alternatives, so the move that decides the direction is also
    // the first to scroll or drag.
    if (m_state == State::kPressed) chooseDirection(touch);
    if (m_state == State::kScrolling) ListView::handleMoveLogic(touch);
    if (m_state == State::kDragging) followSideways(touch);
}

void ListViewBase::handleReleaseLogic(const Touch& touch) {
    // The scrolling of the base class is not told of the release of a sideways drag. The state
    // must be read before `letGo` changes it.
    if (m_state != State::kDragging) ListView::handleReleaseLogic(touch);
    letGo();
}

// Null when the page stands in anything but a `BackpackBase`; it then refuses touches on its empty
// area and ignores moves on its rows.
BackpackBase* ListViewBase::getOwner() const {
    return dynamic_cast<BackpackBase*>(getParent());
}

void ListViewBase::chooseDirection(const Touch& touch) {
    const bool scrolls = !getOwner()->getIsPageMove() || isUpright(getTravel(touch));
    m_state = scrolls ? State::kScrolling : State::kDragging;
}

void ListViewBase::followSideways(const Touch& touch) {
    getInnerContainer()->setPositionX(getTravel(touch).x);
}

void ListViewBase::letGo() {
    if (m_state == State::kDragging) {
        // Either direction counts, and the distance must be exceeded: -201 turns the page, 200
        // slides it back.
        const bool turns = std::abs(getInnerContainerPosition().x) > kTurnDistance;
        m_state = turns ? State::kSlidingOut : State::kSlidingBack;
    } else if (m_state == State::kPressed || m_state == State::kScrolling) {
        m_state = State::kReady;
    }
}

void ListViewBase::slide() {
    const float x = getInnerContainerPosition().x;
    // The step is per frame, whatever time has passed. Going back from 40, the page stands at 25,
    // then 10, and then settles as the next step would be below 0.
    const float distance = std::abs(x) + (m_state == State::kSlidingOut ? kSlidePerFrame : -kSlidePerFrame);
    if (distance <= 0) return settle();
    // A page pushed out to the left brings the next one, to the right the previous one. Nothing
    // may use the page after this call, which can release it.
    if (distance >= getDesignSize().width) return x < 0 ? nextPageCallFunN() : prePageCallFunN();
    getInnerContainer()->setPositionX(std::copysign(distance, x));
}

void ListViewBase::settle() {
    m_state = State::kReady;
    getInnerContainer()->setPositionX(0);
}
