// The rewards of the arena's weekly ranking: ten frames that hold no data yet.
#pragma once

#include "framework/scene/RZDrawLayer.h"

class WeekRewardLayer : public RZDrawLayer {
public:
    static WeekRewardLayer* create() { return stage::create<WeekRewardLayer>(); }
    bool init() override;

private:
    void addList();
    void addTitleBar();
};
