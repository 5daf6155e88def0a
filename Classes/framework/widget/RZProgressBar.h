// A bar picture, cropped to a fraction of its width, over a background picture.
#pragma once

#include "framework/widget/NodeSlot.h"
#include "stage/scene/Sprite.h"

class RZProgressBar : public stage::Node {
public:
    // Either sprite may be null. `spare` plays no part.
    static RZProgressBar* create(stage::Sprite* background, stage::Sprite* bar, int maximum, int value, int leftInset,
                                 int spare);
    RZProgressBar() { setAnchorPoint(stage::kAnchorMiddle); }

    using Node::init;
    virtual bool init(stage::Sprite* background, stage::Sprite* bar, int maximum, int value, int leftInset, int spare);

    // A value above the maximum widens the bar beyond its picture.
    void setValue(int value, int maximum);

private:
    NodeSlot<stage::Sprite> m_background{*this};
    NodeSlot<stage::Sprite> m_bar{*this};
    stage::Size m_fullBarSize;
    int m_leftInset = 0;
};
