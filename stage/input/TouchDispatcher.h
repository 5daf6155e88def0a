// Offers each touch to the listeners: negative fixed priorities first, then the running scene from front to back,
// then the other fixed priorities.
#pragma once

#include <optional>

#include "stage/base/RefVector.h"
#include "stage/input/TouchListener.h"
#include "stage/scene/Node.h"

namespace stage {

class TouchDispatcher {
public:
    // Lower priorities come first, equal ones as added. The listener stays until it is removed, whatever happens to
    // the screen that added it.
    void addListener(TouchListener* listener, int fixedPriority);
    // For any listener; null is ignored.
    void removeListener(TouchListener* listener);

    // While the node is in the running scene, new touches reach only its listeners and those below it. Null ends that.
    void setModalNode(Node* node);

    // The way in for the mouse and for tests alike. Without a touch in progress only Began counts.
    void dispatch(TouchPhase phase, Vec2 location);
    // Began and Ended in one place.
    void tap(Vec2 location);
    void cancelTouch();

    // Forgets the fixed listeners, the modal node and the touch in progress.
    void reset();

private:
    void begin(Vec2 location);
    void follow(TouchPhase phase, Vec2 location);
    RefVector<TouchListener> listInOrder() const;

    RefVector<TouchListener> m_fixed;
    RefVector<TouchListener> m_claimants;
    RefPtr<Node> m_modalNode;
    std::optional<Touch> m_touch;
};

}  // namespace stage
