#include "stage/widget/VelocityTracker.h"

#include <utility>

namespace stage {
namespace {

// About a tenth of a second.
constexpr size_t kFramesRemembered = 5;

}  // namespace

void VelocityTracker::reset() {
    m_frames.clear();
    m_pending = 0;
}

void VelocityTracker::endFrame(float dt) {
    m_frames.push_back({std::exchange(m_pending, 0.0f), dt});
    if (m_frames.size() > kFramesRemembered) m_frames.erase(m_frames.begin());
}

float VelocityTracker::getVelocity() const {
    float distance = m_pending;
    float duration = 0;
    for (const Frame& frame : m_frames) {
        distance += frame.distance;
        duration += frame.duration;
    }
    if (duration <= 0) return 0;
    // Movement since the last frame took about a frame too.
    if (m_pending != 0) duration += m_frames.back().duration;
    return distance / duration;
}

}  // namespace stage
