/*
 * Removes a listener by way of the dispatcher, and tells whether it may get touches now.
 */
#include "stage/input/TouchListener.h"

#include "stage/app/Director.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/scene/Node.h"

namespace stage {

void TouchListener::remove() {
    Director::getInstance()->getTouchDispatcher()->removeListener(this);
}

bool TouchListener::isListening() const {
    // Fixed listeners ignore node state.
    return m_isFixed || (m_node && m_node->isRunning() && !m_node->areTouchesBlocked());
}

}  // namespace stage
