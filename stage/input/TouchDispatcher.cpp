/*
 * Carries one touch at a time from Began to Ended or Cancelled. Began first cancels a touch still
 * in progress, then offers the new one down an ordered list; listeners that claim it go into
 * m_claimants, and later phases reach those alone. Handlers may remove listeners or cancel the
 * touch while they run, so the loops walk copies and check the state again before each call.
 */
#include "stage/input/TouchDispatcher.h"

#include <algorithm>
#include <utility>

#include "stage/app/Director.h"
#include "stage/scene/Scene.h"

namespace stage {
namespace {

// A copy, because a handler may replace itself.
std::function<void(const Touch&)> handlerFor(const TouchListener& listener, TouchPhase phase) {
    if (phase == TouchPhase::Moved) return listener.onTouchMoved;
    return phase == TouchPhase::Ended ? listener.onTouchEnded : listener.onTouchCancelled;
}

}  // namespace

void TouchDispatcher::addListener(TouchListener* listener, int fixedPriority) {
    if (!listener) return;
    // Removal may drop the last reference to the listener, so this one keeps it alive until
    // m_fixed holds it.
    const RefPtr<TouchListener> held = listener;
    removeListener(listener);
    listener->m_isFixed = true;
    listener->m_priority = fixedPriority;
    // Lands behind equal priorities: adding 0 to -1, 0, 5 gives index 2.
    const auto place = std::ranges::upper_bound(m_fixed.items(), fixedPriority, {}, &TouchListener::m_priority);
    m_fixed.insert(place - m_fixed.begin(), listener);
}

void TouchDispatcher::removeListener(TouchListener* listener) {
    if (!listener) return;
    if (listener->m_node) return listener->m_node->removeTouchListener(listener);
    // The flags are cleared first, since leaving m_fixed may destroy the listener.
    listener->m_isFixed = false;
    listener->m_hasTouch = false;
    m_fixed.remove(listener);
}

void TouchDispatcher::setModalNode(Node* node) {
    m_modalNode = node;
}

void TouchDispatcher::dispatch(TouchPhase phase, Vec2 location) {
    if (phase == TouchPhase::Began) {
        cancelTouch();
        begin(location);
    } else if (m_touch) {
        follow(phase, location);
    }
}

void TouchDispatcher::tap(Vec2 location) {
    dispatch(TouchPhase::Began, location);
    dispatch(TouchPhase::Ended, location);
}

void TouchDispatcher::cancelTouch() {
    if (m_touch) follow(TouchPhase::Cancelled, m_touch->getLocation());
}

void TouchDispatcher::reset() {
    m_touch.reset();
    m_claimants.clear();
    m_modalNode.reset();
    while (!m_fixed.empty()) removeListener(m_fixed.back());
}

void TouchDispatcher::begin(Vec2 location) {
    const Touch touch(location);
    m_touch = touch;
    // The order is fixed now, so a listener that a handler adds does not get this touch.
    for (TouchListener* listener : listInOrder()) {
        const auto handler = listener->onTouchBegan;
        if (!handler || !listener->isListening()) continue;

        const auto held = holdWithAncestors(listener->m_node);
        // Set before the call, so that a fixed listener which its own handler removes ends up with
        // false here, and follow() skips it even if it claims the touch.
        listener->m_hasTouch = true;
        const bool claimed = handler(touch);
        // The handler may have cancelled the touch.
        if (!m_touch) return;
        if (!claimed) continue;
        m_claimants.push_back(listener);
        if (listener->m_swallows) return;
    }
}

void TouchDispatcher::follow(TouchPhase phase, Vec2 location) {
    m_touch->moveTo(location);
    const Touch touch = *m_touch;
    const RefVector<TouchListener> claimants = m_claimants;
    // The last phase clears the state before any handler runs, so a handler that calls
    // cancelTouch() or starts a new touch does not end this one twice.
    if (phase != TouchPhase::Moved) {
        m_touch.reset();
        m_claimants.clear();
    }
    for (TouchListener* listener : claimants) {
        if (!listener->m_hasTouch || !listener->isListening()) continue;
        listener->m_hasTouch = phase == TouchPhase::Moved;
        const auto held = holdWithAncestors(listener->m_node);
        if (const auto handler = handlerFor(*listener, phase)) handler(touch);
    }
}

RefVector<TouchListener> TouchDispatcher::listInOrder() const {
    std::vector<TouchListener*> ofNodes;
    // A modal node outside the running scene is ignored, and the whole scene is listed.
    const bool isModal = m_modalNode && m_modalNode->isRunning();
    if (Node* root = isModal ? m_modalNode.get() : Director::getInstance()->getRunningScene()) {
        const std::vector<Node*> nodes = root->listInDrawOrder();
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            ofNodes.insert(ofNodes.end(), (*node)->getTouchListeners().begin(), (*node)->getTouchListeners().end());
        }
    }
    // Fixed listeners are left out while a modal node is in force.
    if (isModal) return RefVector<TouchListener>(std::move(ofNodes));

    std::vector<TouchListener*> all = m_fixed.items();
    // Node listeners go in before the first priority that is not negative: with -1, 0, 5 that is
    // index 1.
    all.insert(std::ranges::lower_bound(all, 0, {}, &TouchListener::m_priority), ofNodes.begin(), ofNodes.end());
    return RefVector<TouchListener>(std::move(all));
}

}  // namespace stage
