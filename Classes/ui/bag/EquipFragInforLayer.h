// Describes a kind of equipment rather than a piece that the player owns.
#pragma once

#include <cstdint>

#include "framework/scene/RZDrawLayer.h"

class EquipFragInforLayer : public RZDrawLayer {
public:
    // Null for an id that is no kind of equipment.
    static EquipFragInforLayer* create(uint32_t equResId) { return stage::create<EquipFragInforLayer>(equResId); }

    using RZDrawLayer::init;
    bool init(uint32_t equResId);
};
