// Counts down to a pedestal's next free summon, then says that it is free.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "stage/scene/Node.h"
#include "ui/common/FreeCountdown.h"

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

    bool getIsFree() const;
    // Called on the frame on which it finds the summon free.
    void setOnFree(std::function<void()> onFree) { m_onFree = std::move(onFree); }

private:
    FreeCountdown m_clock;
    uint32_t m_freeCount = 0;
    stage::Label* m_timeLabel = nullptr;
    stage::Label* m_noteLabel = nullptr;
    std::function<void()> m_onFree;
};
