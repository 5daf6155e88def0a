/*
 * Holds the one Model, which owns the player record, counts the run's time and passes
 * notifications to its listeners. Listeners are kept as plain pointers, so each must remove itself
 * before it dies.
 */
#include "model/Model.h"

#include <algorithm>
#include <cmath>

#include "framework/notify/ModelListener.h"
#include "io/RZUtil.h"
#include "model/player/GMPlayer.h"

stage::RefPtr<Model> Model::sm_model;

void Model::init() {
    sm_model = stage::makeRef<Model>();
}

void Model::destroy() {
    sm_model.reset();
}

Model* Model::getModel() {
    return sm_model;
}

double Model::takeTimeSinceBoot() {
    const int64_t now = RZUtil::getSinceBootMs();
    const double passed = m_followedAtMs ? std::max(RZUtil::getSecondsBetween(*m_followedAtMs, now), 0.0) : 0.0;
    m_followedAtMs = now;
    return passed;
}

// With 2.5 seconds counted, ceil(1.5) gives 2 units and 0.5 stays; with exactly 1.0 nothing is due
// yet. Once counting has begun, what stays is above 0 and at most 1.
int64_t Model::takeStrengthUnits(double seconds) {
    m_strengthSeconds += seconds;
    if (m_strengthSeconds <= 1.0) return 0;
    const auto units = static_cast<int64_t>(std::ceil(m_strengthSeconds - 1.0));
    m_strengthSeconds -= static_cast<double>(units);
    return units;
}

Model::Model() {
    initData();
}

Model::~Model() {
    releaseData();
}

void Model::initData() {
    m_player = stage::makeRef<GMPlayer>();
}

// Only the player is replaced; listeners, connection id and time counts stay.
void Model::resetData() {
    initData();
}

void Model::releaseData() {
    m_player.reset();
}

void Model::addListener(ModelListener* listener) {
    if (listener) m_listeners.push_back(listener);
}

void Model::removeListener(ModelListener* listener) {
    const auto found = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (!listener || found == m_listeners.end()) return;
    // A notification under way walks the list by index, so the others must keep their places.
    if (m_notifyDepth > 0) {
        *found = nullptr;
    } else {
        m_listeners.erase(found);
    }
}

// The count is taken first, so a listener added during the call waits for the next one.
// Notifications can nest, and only the outermost sweeps out the nulls, when no loop still depends
// on the places.
int Model::notifyUpdate(uint32_t id, uint32_t result, const void* data) {
    const stage::RefPtr<Model> keepAlive = this;  // a listener may stop the application
    const size_t count = m_listeners.size();
    int called = 0;
    ++m_notifyDepth;
    for (size_t i = 0; i < count; ++i) {
        if (!m_listeners[i]) continue;
        m_listeners[i]->updateForCommand(id, result, data);
        ++called;
    }
    if (--m_notifyDepth == 0) std::erase(m_listeners, nullptr);
    return called;
}
