// Counts down to a pedestal's next free summon, then says that it is free. It runs once, on frame times.
#pragma once

#include <cstdint>

#include "stage/scene/Node.h"

namespace stage {
class Label;
}

class TimeNode : public stage::Node {
public:
    static TimeNode* create(uint32_t seconds, uint32_t freeCount) {
        return stage::create<TimeNode>(seconds, freeCount);
    }

    using Node::init;
    bool init(uint32_t seconds, uint32_t freeCount);
    void onEnter() override { scheduleUpdate(); }
    void update(float dt) override;

    bool getIsFree() const { return m_elapsed >= m_totalSeconds; }

private:
    uint32_t m_totalSeconds = 0;
    uint32_t m_freeCount = 0;
    stage::Label* m_timeLabel = nullptr;
    // A float would lose whole frames over a countdown of days.
    double m_elapsed = 0;
    stage::Label* m_noteLabel = nullptr;
};
