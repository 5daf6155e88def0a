// Dims the screen beneath a popup. It lets touches through.
#pragma once

#include "framework/scene/RZDrawLayer.h"

class BlackConverLayer : public RZDrawLayer {
public:
    static BlackConverLayer* create() { return stage::create<BlackConverLayer>(); }

    bool init() override;
};
