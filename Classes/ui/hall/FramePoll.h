// The hall's dots and lights are not pushed to it: each part looks at the model on its first frame and every 30th
// after.
#pragma once

class FramePoll {
public:
    // Counts one frame.
    bool isDue() {
        const bool due = m_frame == 0;
        m_frame = (m_frame + 1) % kFrames;
        return due;
    }

private:
    static constexpr int kFrames = 30;

    int m_frame = 0;
};
