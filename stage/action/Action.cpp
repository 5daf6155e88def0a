/*
 * Runs the hooks before clearing m_target, so they can still use getTarget(); without a target,
 * finish() and stop() do nothing.
 */
#include "stage/action/Action.h"

namespace stage {

void Action::start(Node* target) {
    m_target = target;
    onStart();
}

void Action::finish() {
    if (!m_target) return;
    onFinish();
    m_target = nullptr;
}

void Action::stop() {
    if (!m_target) return;
    onStop();
    m_target = nullptr;
}

}  // namespace stage
