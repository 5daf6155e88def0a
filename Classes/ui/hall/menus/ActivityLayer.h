// The menu of activities, behind the bottom bar's activity button.
#pragma once

#include "framework/scene/RZDrawLayer.h"

class ActivityLayer : public RZDrawLayer {
public:
    static ActivityLayer* create() { return stage::create<ActivityLayer>(); }

    bool init() override;
};
