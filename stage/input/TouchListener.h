// Handlers for a touch. Add it to a node (Node::addTouchListener) or at a fixed priority (TouchDispatcher).
#pragma once

#include <functional>

#include "stage/base/Ref.h"
#include "stage/input/Touch.h"

namespace stage {

class Node;

class TouchListener : public Ref {
public:
    static TouchListener* create() { return autoreleased(new TouchListener()); }

    // Returns whether the listener claims the touch; only then does it get the other phases. It gets none while its
    // node is out of the running scene, not even a cancellation.
    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;

    // Keeps a claimed touch from the listeners behind this one.
    void setSwallowTouches(bool swallow) { m_swallows = swallow; }

    // Takes the listener from wherever it was added, if anywhere. That may destroy it.
    void remove();

private:
    friend class Node;
    friend class TouchDispatcher;

    bool isListening() const;

    Node* m_node = nullptr;
    bool m_isFixed = false;
    int m_priority = 0;
    bool m_swallows = false;
    bool m_hasTouch = false;
};

}  // namespace stage
