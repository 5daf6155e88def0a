// The popup that lists what an activity chest holds: as a preview, or after it was claimed.
#pragma once

#include "framework/scene/RZDrawLayer.h"

class MissionRes;

class ActivityReward : public RZDrawLayer {
public:
    // Null for a mission without a record.
    static ActivityReward* create(uint32_t missionId, bool preview) {
        return stage::create<ActivityReward>(missionId, preview);
    }

    using RZDrawLayer::init;
    bool init(uint32_t missionId, bool preview);

private:
    static void addRewards(stage::Node* box, const MissionRes& chest);
    void comfirmEvent();
};
