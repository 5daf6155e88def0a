/*
 * Stores both kinds of function as one that takes the node, and calls it from onFinish().
 */
#include "stage/action/Callback.h"

namespace stage {

Callback* Callback::create(std::function<void()> function) {
    return create([function = std::move(function)](Node*) {
        // The wrapper itself is not empty, so an empty function has to be caught here.
        if (function) function();
    });
}

Callback* Callback::create(std::function<void(Node*)> function) {
    return autoreleased(new Callback(std::move(function)));
}

void Callback::onFinish() {
    if (m_function) m_function(getTarget());
}

}  // namespace stage
