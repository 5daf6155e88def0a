// A clipped view onto a larger inner container, which the finger drags and flings along one axis. Children go into
// the container. Its position runs from (0, view height - its height) at the top left to (view width - its width, 0).
#pragma once

#include <functional>
#include <optional>

#include "stage/widget/Layout.h"
#include "stage/widget/VelocityTracker.h"

namespace stage {

class ScrollView : public Layout {
public:
    enum class Direction { Vertical = 1, Horizontal = 2 };
    // Scrolling comes with every movement but a jump; the others when such a movement reaches an end.
    enum class EventType { ScrollToTop = 0, ScrollToBottom = 1, ScrollToLeft = 2, ScrollToRight = 3, Scrolling = 4 };
    using ScrollCallback = std::function<void(ScrollView* sender, EventType event)>;

    // Vertical, touch-enabled, with inertia and without bounce.
    static ScrollView* create();
    ScrollView();

    void setDirection(Direction direction);
    // Lets a drag or a fling go past the ends and spring back.
    void setBounceEnabled(bool enabled) { m_bounces = enabled; }
    void addScrollListener(ScrollCallback callback) { m_scrollCallback = std::move(callback); }

    Layout* getInnerContainer() const { return m_container; }
    // Never smaller than the view. The distance scrolled from the top left is kept as far as it still exists.
    void setInnerContainerSize(const Size& size);
    Size getInnerContainerSize() const { return m_container->getContentSize(); }
    // A jump. The coordinate along the axis is kept within the ends, the other one is free.
    void setInnerContainerPosition(const Vec2& position);
    Vec2 getInnerContainerPosition() const { return m_container->getPosition(); }

    // 0 % is the top or the left end. Jumps fire no event and stop any movement.
    void jumpToPercent(float percent);
    void jumpToBottom() { jumpToPercent(100); }
    // Glides there, starting with the next frame in the running scene; with 0 seconds it arrives in that frame.
    void scrollToPercent(float percent, float seconds);
    // Whether the container moves on its own.
    bool isAutoScrolling() const;
    void stopAutoScroll();

    void setContentSize(const Size& size) override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch) override;

protected:
    // The three steps of a touch on the view or on a widget in it. Moves are reported once the finger has gone too
    // far for a tap, in any direction; a cancelled touch is released like any other.
    virtual void handlePressLogic(const Touch& touch);
    virtual void handleMoveLogic(const Touch& touch);
    virtual void handleReleaseLogic(const Touch& touch);

    // Decides how the container moves on after a drag, given its speed in offset a second.
    virtual void onDragReleased(float velocity);
    virtual bool canDrag() const { return true; }
    // Called when a child has left the container.
    virtual void onContentRemoved(Node* /*child*/) {}
    void updateLayout() override;

    // The distance scrolled from the top or left end, and its largest value.
    float getOffset() const;
    float getMaxOffset() const;
    void jumpToOffset(float offset);
    void glideToOffset(float offset, float seconds);

private:
    class Container;
    struct Glide {
        float from;
        float to;
        float duration;
        float elapsed = 0;
    };

    bool isVertical() const { return m_direction == Direction::Vertical; }
    float getViewLength() const;
    float getOvershoot() const;
    float offsetAt(const Vec2& containerPosition) const;
    Vec2 getScrolledDistance() const;
    void fitContainer(const Vec2& scrolledDistance);
    void placeAt(float offset);
    void scrollTo(float offset);
    void notifyScroll(EventType event);

    void track(TouchPhase phase, Widget* sender, const Touch& touch);
    void advanceGlide(float dt);
    void advanceSpring(float dt);
    void advanceFling(float dt);

    Layout* m_container;
    Size m_wantedInnerSize;
    Direction m_direction = Direction::Vertical;
    bool m_bounces = false;
    ScrollCallback m_scrollCallback;

    bool m_touched = false;
    bool m_held = false;  // Touched, and a subclass has not kept the press from this class.
    bool m_dragging = false;
    Vec2 m_lastLocation;
    VelocityTracker m_tracker;
    float m_velocity = 0;
    std::optional<Glide> m_glide;
};

}  // namespace stage
