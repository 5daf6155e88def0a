// Shows what a gift pack on sale contains.
#pragma once

#include <cstdint>

#include "framework/scene/RZDrawLayer.h"

class GifBagInfoLayer : public RZDrawLayer {
public:
    // Null for goods that are no pack.
    static GifBagInfoLayer* create(uint32_t mallId) { return stage::create<GifBagInfoLayer>(mallId); }

    using RZDrawLayer::init;
    bool init(uint32_t mallId);
};
