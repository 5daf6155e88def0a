// Tells what the next spin of the prize wheel costs, and counts down to a free one.
#pragma once

#include <cstdint>

#include "stage/scene/Node.h"
#include "ui/common/FreeCountdown.h"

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

    // Never without a free spin left, for which the server sends a countdown of 0.
    bool getIsFree() const;

private:
    bool isFreeAfter(double counted) const;
    void showStatus(bool free, float y);

    FreeCountdown m_clock;
    uint32_t m_freeCount = 0;
    stage::Label* m_statusLabel = nullptr;
    stage::Node* m_timeGroup = nullptr;
    stage::Label* m_timeLabel = nullptr;
};
