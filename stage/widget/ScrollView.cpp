/*
 * Moves an inner container along one axis and describes its place by a single number, the offset
 * from the top or left end. Touches on the view or on widgets inside it meet in track(), which
 * calls the press, move and release steps; a release may leave a velocity for update() to play out
 * frame by frame. Drags, glides, springs and flings move through scrollTo(), which fires events,
 * while jumps use placeAt(), which is silent. Since handlers run in the middle of a movement,
 * state is stored before they are called.
 */
#include "stage/widget/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace stage {
namespace {

// How far a finger may stray, in window points, and still tap.
constexpr float kTapSlop = 12;

// Speeds in points a second.
constexpr float kMaxSpeed = 6000;
constexpr float kMaxBounceSpeed = 2000;
constexpr float kMinFlingSpeed = 100;
constexpr float kRestSpeed = 20;
// A press on content that moves faster than this is meant to stop it, not to tap what happens to pass.
constexpr float kCatchSpeed = 300;

// Rates of exponential decay, a second.
constexpr float kFriction = 2.5f;
constexpr float kSpringRate = 14;

constexpr float kRestDistance = 0.5f;
// The share of the finger's movement that the content follows just past an end.
constexpr float kOvershootGive = 0.5f;

}  // namespace

class ScrollView::Container : public Layout {
protected:
    void onChildRemoved(Node* child) override {
        // The cast gives null when the parent is not a ScrollView, and the removal is then not
        // passed on.
        if (auto* view = dynamic_cast<ScrollView*>(getParent())) view->onContentRemoved(child);
    }
};

ScrollView* ScrollView::create() {
    return stage::create<ScrollView>();
}

ScrollView::ScrollView() {
    // The local reference keeps the container alive until addPart() has taken it; m_container is a
    // plain pointer and owns nothing.
    const RefPtr<Container> container = makeRef<Container>();
    m_container = container;
    addPart(m_container);
    setChildHost(m_container);
    setClippingEnabled(true);
    setTouchEnabled(true);
    setPropagateTouchEvents(false);
}

void ScrollView::setDirection(Direction direction) {
    m_direction = direction;
    stopAutoScroll();
}

// Geometry

void ScrollView::setContentSize(const Size& size) {
    // Read before the resize, because the distance from the top depends on the view's height.
    const Vec2 scrolled = getScrolledDistance();
    Layout::setContentSize(size);
    fitContainer(scrolled);
}

void ScrollView::setInnerContainerSize(const Size& size) {
    m_wantedInnerSize = size;
    fitContainer(getScrolledDistance());
}

Vec2 ScrollView::getScrolledDistance() const {
    const Vec2 position = m_container->getPosition();
    // The y axis points up, so the top is the lowest position: with 500 points of content in a
    // view of 200, y = -300 gives 0 and y = 0 gives 300.
    return {-position.x, position.y + (getInnerContainerSize().height - getContentSize().height)};
}

void ScrollView::fitContainer(const Vec2& scrolledDistance) {
    const Size view = getContentSize();
    // The wanted size is stored apart from the fitted one, so a container stretched to fill a
    // large view shrinks back when the view does.
    const Size inner(std::max(m_wantedInnerSize.width, view.width), std::max(m_wantedInnerSize.height, view.height));
    const Size range = inner - view;
    m_container->setContentSize(inner);
    m_container->setPosition(-std::clamp(scrolledDistance.x, 0.0f, range.width),
                             std::clamp(scrolledDistance.y, 0.0f, range.height) - range.height);
}

float ScrollView::getViewLength() const {
    return isVertical() ? getContentSize().height : getContentSize().width;
}

float ScrollView::getMaxOffset() const {
    const Size range = getInnerContainerSize() - getContentSize();
    return std::max(0.0f, isVertical() ? range.height : range.width);
}

float ScrollView::offsetAt(const Vec2& containerPosition) const {
    return isVertical() ? containerPosition.y + getMaxOffset() : -containerPosition.x;
}

float ScrollView::getOffset() const {
    return offsetAt(m_container->getPosition());
}

float ScrollView::getOvershoot() const {
    const float offset = getOffset();
    // Signed: with a largest offset of 300, an offset of -20 gives -20, 330 gives 30, and anything
    // between the ends gives 0.
    return offset - std::clamp(offset, 0.0f, getMaxOffset());
}

void ScrollView::placeAt(float offset) {
    if (isVertical()) {
        m_container->setPositionY(offset - getMaxOffset());
    } else {
        m_container->setPositionX(-offset);
    }
}

void ScrollView::scrollTo(float offset) {
    const float before = getOffset();
    const float end = getMaxOffset();
    // Without bounce the offset stops at the ends, and a move that changes nothing returns below
    // without an event.
    placeAt(m_bounces ? offset : std::clamp(offset, 0.0f, end));
    const float after = getOffset();
    if (after == before) return;

    notifyScroll(EventType::Scrolling);
    // An end is reported when it is reached, not while the content rests there or goes further:
    // with the end at 300, 290 to 300 fires and 300 to 310 does not. Both tests use values read
    // before the first handler ran, so a handler that moves the content does not alter them.
    if (before > 0 && after <= 0) notifyScroll(isVertical() ? EventType::ScrollToTop : EventType::ScrollToLeft);
    if (before < end && after >= end) notifyScroll(isVertical() ? EventType::ScrollToBottom : EventType::ScrollToRight);
}

void ScrollView::notifyScroll(EventType event) {
    // Calls a copy, so that a handler can replace the listener without destroying the function
    // that is running.
    if (const ScrollCallback callback = m_scrollCallback) callback(this, event);
}

// Movement asked for by code

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    m_container->setPosition(position);
    jumpToOffset(getOffset());
}

void ScrollView::jumpToPercent(float percent) {
    jumpToOffset(getMaxOffset() * percent / 100);
}

void ScrollView::scrollToPercent(float percent, float seconds) {
    glideToOffset(getMaxOffset() * percent / 100, seconds);
}

void ScrollView::jumpToOffset(float offset) {
    stopAutoScroll();
    placeAt(std::clamp(offset, 0.0f, getMaxOffset()));
}

void ScrollView::glideToOffset(float offset, float seconds) {
    stopAutoScroll();
    m_glide = Glide{getOffset(), offset, seconds};
}

bool ScrollView::isAutoScrolling() const {
    return !m_held && (m_glide || m_velocity != 0 || getOvershoot() != 0);
}

void ScrollView::stopAutoScroll() {
    m_glide.reset();
    m_velocity = 0;
}

// Frames

void ScrollView::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

void ScrollView::onExit() {
    Layout::onExit();
    // Ends a touch that is still under way, since its own end may not arrive here any more;
    // without one, track() ignores the call. The velocity is cleared afterwards because the
    // release step may set it.
    track(TouchPhase::Cancelled, this, Touch(m_lastLocation));
    m_velocity = 0;
}

void ScrollView::update(float dt) {
    if (m_held) {
        m_tracker.endFrame(dt);
    } else if (m_glide) {
        advanceGlide(dt);
    } else if (m_bounces && getOvershoot() != 0) {
        // Tested before the fling, so a fling that crosses an end hands its remaining velocity to
        // the spring.
        advanceSpring(dt);
    } else if (m_velocity != 0) {
        advanceFling(dt);
    }
}

// The container is open to everyone, so it may have been put anywhere.
void ScrollView::updateLayout() {
    // Uses placeAt(), so this correction fires no event.
    if (!m_bounces && getOvershoot() != 0) placeAt(std::clamp(getOffset(), 0.0f, getMaxOffset()));
}

void ScrollView::advanceGlide(float dt) {
    m_glide->elapsed += dt;
    // Works on a copy, and the last step resets m_glide before scrolling, so a glide started by a
    // handler is not thrown away.
    const Glide glide = *m_glide;
    // Clamped in each frame and not once at the start, so the glide still ends within the range if
    // the content changes size on the way.
    const float target = std::clamp(glide.to, 0.0f, getMaxOffset());
    // Also catches a duration of 0, which would otherwise be a divisor below.
    if (glide.elapsed >= glide.duration) {
        m_glide.reset();
        scrollTo(target);
        return;
    }
    // The remaining distance shrinks with the cube of the time left, fast at first and slow at the
    // end: from 0 to 100, half the time leads to 100 - 100 * 0.125 = 87.5.
    const float timeLeft = 1 - glide.elapsed / glide.duration;
    scrollTo(target + (glide.from - target) * timeLeft * timeLeft * timeLeft);
}

// A critically damped spring, solved exactly so that a long frame cannot make it swing.
void ScrollView::advanceSpring(float dt) {
    const float end = std::clamp(getOffset(), 0.0f, getMaxOffset());
    const float overshoot = getOvershoot();
    // With overshoot x, velocity v and rate k, the position after t is (x + (v + k * x) * t) *
    // e^(-k * t), and the new velocity is its derivative. An overshoot of 10 at rest comes down to
    // about 5.9 after 0.1 s.
    const float drive = m_velocity + kSpringRate * overshoot;
    const float decay = std::exp(-kSpringRate * dt);
    float next = (overshoot + drive * dt) * decay;
    m_velocity = (m_velocity - kSpringRate * drive * dt) * decay;
    // Decay alone only comes near the end, so the last bit is cut off; otherwise isAutoScrolling()
    // would stay true for long after the movement can be seen.
    if (std::abs(next) < kRestDistance && std::abs(m_velocity) < kRestSpeed) next = m_velocity = 0;
    scrollTo(end + next);
}

void ScrollView::advanceFling(float dt) {
    const float decay = std::exp(-kFriction * dt);
    // The distance is the integral of the decaying speed, so it does not depend on how time is cut
    // into frames. A fling at 1000 points a second runs towards 1000 / 2.5 = 400 points in all.
    const float next = getOffset() + m_velocity * (1 - decay) / kFriction;
    const float speedPastEnd = m_bounces ? kMaxBounceSpeed : 0;
    m_velocity *= decay;
    // At an end the speed drops to the bounce limit, or to 0 without bounce, which ends the fling
    // there. The clamp below limits the first step past the end in the same way, to about 33
    // points in a frame of 1/60 s.
    if (next <= 0 || next >= getMaxOffset()) m_velocity = std::clamp(m_velocity, -speedPastEnd, speedPastEnd);
    if (std::abs(m_velocity) < kRestSpeed) m_velocity = 0;
    scrollTo(std::clamp(next, -speedPastEnd * dt, getMaxOffset() + speedPastEnd * dt));
}

// Touches

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!Layout::onTouchBegan(touch)) return false;
    track(TouchPhase::Began, this, touch);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    // Tracking comes before the base class, so a drag has already cancelled the tap when the base
    // class handles the move.
    track(TouchPhase::Moved, this, touch);
    Layout::onTouchMoved(touch);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    track(TouchPhase::Ended, this, touch);
    Layout::onTouchEnded(touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    track(TouchPhase::Cancelled, this, touch);
    Layout::onTouchCancelled(touch);
}

void ScrollView::interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch) {
    track(phase, sender, touch);
}

void ScrollView::track(TouchPhase phase, Widget* sender, const Touch& touch) {
    // Ignores phases that no press came before. Ended and Cancelled clear m_touched, so a second
    // end of the same touch does nothing.
    if (phase != TouchPhase::Began && !m_touched) return;
    m_touched = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    switch (phase) {
        case TouchPhase::Began:
            // Tested before the press step, which sets the velocity to 0.
            if (std::abs(m_velocity) > kCatchSpeed) sender->cancelTap();
            m_dragging = false;
            handlePressLogic(touch);
            break;
        case TouchPhase::Moved:
            // Once set, m_dragging lasts until the release, so a finger that returns to its
            // starting point still drags. m_lastLocation holds the press until then, so the first
            // handled move covers the whole distance since the press.
            if (canDrag() && touch.getLocation().distance(touch.getStartLocation()) > kTapSlop) m_dragging = true;
            if (!m_dragging) break;
            sender->cancelTap();
            handleMoveLogic(touch);
            break;
        // Drops the recorded movement before the shared release step reads the speed.
        case TouchPhase::Cancelled: m_tracker.reset(); [[fallthrough]];
        case TouchPhase::Ended:
            handleReleaseLogic(touch);
            // Cleared here too, because an override of the release step need not call this class's
            // version.
            m_held = m_dragging = false;
            break;
    }
}

void ScrollView::handlePressLogic(const Touch& touch) {
    stopAutoScroll();
    m_held = true;
    m_lastLocation = touch.getLocation();
    m_tracker.reset();
}

void ScrollView::handleMoveLogic(const Touch& touch) {
    if (!m_held) return;
    const Vec2 previous = std::exchange(m_lastLocation, touch.getLocation());
    // Both points are converted, so the distance is in the view's own units. A finger going up or
    // left raises the offset, hence the minus sign for x.
    const Vec2 moved = convertToNodeSpace(m_lastLocation) - convertToNodeSpace(previous);
    const float distance = isVertical() ? moved.y : -moved.x;
    m_tracker.addMovement(distance);

    // Past an end the content follows less and less, like a rubber band.
    const float inside = std::clamp(getOffset() + distance, 0.0f, getMaxOffset()) - (getOffset() - getOvershoot());
    // The divisor is at least 1, so an empty view causes no division by zero, and the cap of 0.9
    // leaves some give however far the content is pulled.
    const float stretch = std::min(std::abs(getOvershoot()) / std::max(getViewLength(), 1.0f), 0.9f);
    // The part within the ends counts in full, the rest is damped: at offset 290 with the end at
    // 300, a move of 30 gives 10 inside and 20 * 0.5 outside, so 310.
    scrollTo(getOffset() + inside + (distance - inside) * kOvershootGive * (1 - stretch));
}

void ScrollView::handleReleaseLogic(const Touch& /*touch*/) {
    if (!std::exchange(m_held, false)) return;
    onDragReleased(std::clamp(m_tracker.getVelocity(), -kMaxSpeed, kMaxSpeed));
}

void ScrollView::onDragReleased(float velocity) {
    // Past an end no velocity is set, and the spring pulls the content back from rest.
    if (std::abs(velocity) >= kMinFlingSpeed && getOvershoot() == 0) m_velocity = velocity;
}

}  // namespace stage
