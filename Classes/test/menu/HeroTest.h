#pragma once

// The developer's menu in the game scene: four columns of text buttons that send requests, dump the model or switch
// screens. It shows no results; they appear in the other screens and in the log.
#include "framework/scene/RZDrawLayer.h"

namespace stage {
class MenuItem;
}

class HeroTest : public RZDrawLayer {
public:
    static HeroTest* create() { return stage::create<HeroTest>(); }
    bool init() override;

    // A kind of hero to test with; 0 past the last.
    static uint32_t getTestParam(unsigned index);

private:
    static void plotItemCallback(stage::MenuItem* sender);
};
