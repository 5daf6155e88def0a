// Tells what the next spin of the prize wheel costs, and counts down to a free one. It counts the time since boot from
// its making, which goes on while no frame is drawn, so that a spin that came due in the background is free at once.
#pragma once

#include <cstdint>

#include "stage/scene/Node.h"

namespace stage {
class Label;
}

class TableTimeNode : public stage::Node {
public:
    static TableTimeNode* create(uint32_t seconds, uint32_t freeCount) {
        return stage::create<TableTimeNode>(seconds, freeCount);
    }

    using Node::init;
    bool init(uint32_t seconds, uint32_t freeCount);
    void update(float dt) override;

    bool getIsFree() const;

private:
    bool isFreeAfter(double seconds) const { return seconds > m_totalSeconds; }
    void showStatus(bool free, float y);

    uint32_t m_totalSeconds = 0;
    uint32_t m_freeCount = 0;
    stage::Label* m_statusLabel = nullptr;
    stage::Node* m_timeGroup = nullptr;
    stage::Label* m_timeLabel = nullptr;
    int64_t m_madeAtMs = 0;
};
