// Turns the time that passes into frames of the director's fixed length.
#pragma once

#include <cmath>

#include "stage/app/Director.h"

namespace stage {

class FramePacer {
public:
    struct Frames {
        int count;
        float dt;
    };

    // The frames that are due after `seconds` more. A slow machine catches up by several frames at once; after a
    // stall, such as loading a scene, one long frame keeps the timers right without skipping whole animations.
    Frames advance(double seconds) {
        m_owed += seconds;
        const double due = std::floor(m_owed / Director::kFrameTime);
        const double time = due * Director::kFrameTime;
        m_owed -= time;
        return due > kMostFramesAtOnce ? Frames{1, static_cast<float>(time)}
                                       : Frames{static_cast<int>(due), Director::kFrameTime};
    }

    double getSecondsToNextFrame() const { return Director::kFrameTime - m_owed; }

private:
    static constexpr int kMostFramesAtOnce = 6;

    double m_owed = 0;
};

}  // namespace stage
