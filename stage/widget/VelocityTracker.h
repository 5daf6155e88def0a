// Measures how fast the finger was moving when it let go. Time is the frames', so a replay gives the same speed.
#pragma once

#include <vector>

namespace stage {

class VelocityTracker {
public:
    void reset();
    void addMovement(float distance) { m_pending += distance; }
    void endFrame(float dt);
    // Points a second over the last moments; 0 when the finger rested through them.
    float getVelocity() const;

private:
    struct Frame {
        float distance;
        float duration;
    };

    std::vector<Frame> m_frames;
    float m_pending = 0;
};

}  // namespace stage
