#pragma once

// The test scene's layer: the mock player panel, hanging from the top edge.
#include "framework/scene/RZDrawLayer.h"

class TestLayerTwo : public RZDrawLayer {
public:
    static TestLayerTwo* create() { return stage::create<TestLayerTwo>(); }
    bool init() override;
};
