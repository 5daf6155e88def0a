// The end of an arena match: always a victory with three stars. Nothing closes it.
#pragma once

#include "framework/scene/RZDrawLayer.h"

class PVPBattleEndLayer : public RZDrawLayer {
public:
    static PVPBattleEndLayer* create() { return stage::create<PVPBattleEndLayer>(); }
    bool init() override;
};
