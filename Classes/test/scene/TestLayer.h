#pragma once

// A picture with two rows of labels on it, for trying fonts and the adaptation to the window.
#include "framework/scene/RZDrawLayer.h"

class TestLayer : public RZDrawLayer {
public:
    bool init() override;
    void menuCloseCallback(stage::Ref* sender);
};
