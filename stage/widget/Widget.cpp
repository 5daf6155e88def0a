/*
 * Turns the touches of one TouchListener into phases for the widgets around this one and for its
 * own callback. A touch is taken in onTouchBegan and ends once, in finishTouch or onExit,
 * whichever clears m_pressed first. Within a phase the ancestors hear before the callback, so a
 * view around the widget can still call cancelTap and change what the callback is told.
 */
#include "stage/widget/Widget.h"

#include <utility>

#include "stage/input/TouchListener.h"

namespace stage {

Widget* Widget::create() {
    return stage::create<Widget>();
}

Widget::Widget() {
    setAnchorPoint(kAnchorMiddle);
}

// The listener stays when touch is switched off, so that a touch in progress still comes to its end.
void Widget::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    // The listener is made once and then kept, so switching touch off and on does not add a second
    // one. While touch is off, acceptsTouches turns new touches away.
    if (!enabled || m_listener) return;

    m_listener = makeRef<TouchListener>();
    m_listener->setSwallowTouches(m_swallows);
    m_listener->onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    m_listener->onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    m_listener->onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    m_listener->onTouchCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
    addTouchListener(m_listener);
}

void Widget::setBright(bool bright) {
    m_bright = bright;
    updateLook();
}

void Widget::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    updateLook();
}

void Widget::setSwallowTouches(bool swallow) {
    m_swallows = swallow;
    if (m_listener) m_listener->setSwallowTouches(swallow);
}

void Widget::onTap(std::function<void()> action) {
    addTouchEventListener([action = std::move(action)](Widget*, TouchPhase phase) {
        if (phase == TouchPhase::Ended && action) action();
    });
}

// Every widget above must be enabled too, but only this widget's own touch switch counts.
bool Widget::acceptsTouches() const {
    if (!m_touchEnabled || !isVisibleInTree()) return false;
    for (const Widget* widget = this; widget; widget = widget->getWidgetParent()) {
        if (!widget->m_enabled) return false;
    }
    return true;
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Rect area = getTouchArea();
    return !area.isEmpty() && area.containsPoint(convertToNodeSpace(worldPoint)) && !isClippedAt(worldPoint);
}

Widget* Widget::getWidgetParent() const {
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
    }
    return nullptr;
}

// m_pressed stays set, so later moves and the release still reach the ancestors. The mark lasts
// until the next onTouchBegan.
void Widget::cancelTap() {
    m_tapCancelled = true;
    setUnderFinger(false);
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!acceptsTouches() || !hitTest(touch.getLocation())) return false;
    m_touch = touch;
    m_pressed = true;
    m_tapCancelled = false;
    setUnderFinger(true);
    propagate(TouchPhase::Began);
    notify(TouchPhase::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    if (!m_pressed) return;
    m_touch = touch;
    propagate(TouchPhase::Moved);
    // Both flags are read after propagate, because an ancestor may have cancelled the tap or taken
    // the widget off the stage.
    setUnderFinger(m_pressed && !m_tapCancelled && hitTest(touch.getLocation()));
    notify(TouchPhase::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    finishTouch(touch, true);
}

void Widget::onTouchCancelled(const Touch& touch) {
    finishTouch(touch, false);
}

void Widget::interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch) {
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(phase, sender, touch);
}

// The rest of the touch will not reach this widget, and a list around it must not wait for the release.
void Widget::onExit() {
    Node::onExit();
    if (!std::exchange(m_pressed, false)) return;
    setUnderFinger(false);
    propagate(TouchPhase::Cancelled);
}

void Widget::setUnderFinger(bool under) {
    if (std::exchange(m_underFinger, under) != under) updateLook();
}

void Widget::propagate(TouchPhase phase) {
    // The qualified call skips an override in this very widget, so a view that intercepts its
    // children's touches does not hear its own as one of theirs.
    if (m_propagates) Widget::interceptTouchEvent(phase, this, m_touch);
}

void Widget::notify(TouchPhase phase) {
    // A copy, because the callback may replace itself.
    if (const TouchCallback callback = m_touchCallback) callback(this, phase);
}

void Widget::finishTouch(const Touch& touch, bool released) {
    if (!std::exchange(m_pressed, false)) return;
    m_touch = touch;
    // Decided before anybody hears of the release, so what they do cannot alter the result.
    // Ancestors get Ended even for a release outside, where the callback gets Cancelled.
    const bool tapped = released && !m_tapCancelled && acceptsTouches() && hitTest(touch.getLocation());
    const TouchPhase phase = tapped ? TouchPhase::Ended : TouchPhase::Cancelled;

    setUnderFinger(false);
    propagate(released ? TouchPhase::Ended : TouchPhase::Cancelled);
    if (tapped) onTapped();
    notify(phase);
}

}  // namespace stage
