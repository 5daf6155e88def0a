// The hall itself, between its two bars: the wall of buildings and the side bar.
#pragma once

#include "framework/scene/RZDrawLayer.h"

class ExtraBar;
class ScrollWall;

class ScrollHallLayer : public RZDrawLayer {
public:
    static ScrollHallLayer* create() { return stage::create<ScrollHallLayer>(); }

    bool init() override;
    void didPause() override;
    void didResume() override;

private:
    ScrollWall* m_wall = nullptr;
    ExtraBar* m_sideBar = nullptr;
};
