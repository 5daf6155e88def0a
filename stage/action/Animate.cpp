/*
 * Picks the frame from the time alone, so seeking backward works as well as forward.
 */
#include "stage/action/Animate.h"

#include <algorithm>

#include "stage/action/Job.h"
#include "stage/scene/Sprite.h"

namespace stage {

Animate::Animate(const RefVector<SpriteFrame>& frames, float delayPerFrame, unsigned loops)
    : Action(static_cast<double>(delayPerFrame) * static_cast<double>(frames.size()) * loops),
      m_frames(frames),
      m_delay(delayPerFrame),
      m_loops(loops) {}

Action* Animate::reverse() const {
    RefVector<SpriteFrame> frames = m_frames;
    frames.reverse();
    return create(frames, m_delay, m_loops);
}

void Animate::seek(double seconds) {
    const double time = std::max(seconds + kTimeTolerance, 0.0);
    // With 4 frames of 0.1 s and 2 loops, 0.55 s gives index 5 % 4 = 1. A delay of 0 makes the
    // duration 0, so the division is not reached.
    show(time < getDuration() ? m_frames[static_cast<size_t>(time / m_delay) % m_frames.size()] : m_frames.back());
}

void Animate::onFinish() {
    show(m_frames.back());
}

void Animate::show(const SpriteFrame* frame) const {
    // On a target that is not a Sprite, nothing is shown.
    if (auto* sprite = dynamic_cast<Sprite*>(getTarget())) sprite->setSpriteFrame(frame);
}

}  // namespace stage
