// The base of everything that reacts to a finger. A plain widget draws nothing and is anchored at its centre; with
// touch enabled it swallows every touch in its rectangle.
#pragma once

#include <functional>

#include "stage/input/Touch.h"
#include "stage/scene/Node.h"

namespace stage {

class Widget : public Node {
public:
    // A touch ends as Cancelled when it is released outside, or when it scrolled a view around the widget.
    using TouchCallback = std::function<void(Widget* sender, TouchPhase phase)>;

    static Widget* create();
    Widget();

    // Off at first, except in controls and scrolling views. It leaves the children as they are.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // A disabled widget lets touches through, and so do the widgets inside it. Its look is up to setBright.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // Only the look: a control that is not bright shows its disabled picture, or else is dimmed.
    void setBright(bool bright);
    bool isBright() const { return m_bright; }
    // The pressed look, which the widget also has while a finger is on it.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted || m_underFinger; }

    void setSwallowTouches(bool swallow);
    // Whether a scrolling view around the widget hears of its touches. It does at first.
    void setPropagateTouchEvents(bool propagate) { m_propagates = propagate; }

    // A widget has one callback: each of these two replaces the earlier one.
    void addTouchEventListener(TouchCallback callback) { m_touchCallback = std::move(callback); }
    // For a handler that only acts on TouchPhase::Ended.
    void onTap(std::function<void()> action);

    // The current or last touch, in window points.
    Vec2 getTouchBeganPosition() const { return m_touch.getStartLocation(); }
    Vec2 getTouchMovePosition() const { return m_touch.getLocation(); }
    Vec2 getTouchEndPosition() const { return m_touch.getLocation(); }

    // Whether the widget is shown, enabled and touch-enabled.
    bool acceptsTouches() const;
    // Whether a point of the window lies in the widget's touch area and is not clipped away.
    bool hitTest(const Vec2& worldPoint) const;
    // The nearest widget among the ancestors.
    Widget* getWidgetParent() const;

    // Makes the touch in progress end as Cancelled wherever it is released.
    void cancelTap();

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    // Hears of each phase of a touch on `sender`, a widget inside this one, before the sender's callback does. By
    // default passes it further up.
    virtual void interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch);

    void onExit() override;

protected:
    // The tint of a picture that stands in for a missing disabled one.
    static constexpr Color3 kDimmed{140, 140, 140};

    // In the widget's own space.
    virtual Rect getTouchArea() const { return {Vec2(), getContentSize()}; }
    // Called when brightness or highlight has changed.
    virtual void updateLook() {}
    // Called for a completed tap, before the callback.
    virtual void onTapped() {}

private:
    void setUnderFinger(bool under);
    void propagate(TouchPhase phase);
    void notify(TouchPhase phase);
    void finishTouch(const Touch& touch, bool released);

    RefPtr<TouchListener> m_listener;
    TouchCallback m_touchCallback;
    Touch m_touch;
    bool m_touchEnabled = false;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_highlighted = false;
    bool m_swallows = true;
    bool m_propagates = true;
    bool m_pressed = false;
    bool m_underFinger = false;
    bool m_tapCancelled = false;
};

}  // namespace stage
