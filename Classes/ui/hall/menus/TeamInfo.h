// The popup with the credits.
#pragma once

#include "framework/scene/RZDrawLayer.h"

class TeamInfo : public RZDrawLayer {
public:
    static TeamInfo* create() { return stage::create<TeamInfo>(); }

    bool init() override;
};
