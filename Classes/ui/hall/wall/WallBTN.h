// A picture that claims only the touches on its opaque part, and lets them pass on all the same.
#pragma once

#include <string>

#include "stage/render/Image.h"
#include "stage/widget/Widget.h"

class WallBTN : public stage::Widget {
public:
    // Null when the picture is missing.
    static WallBTN* create(const std::string& picture) { return stage::create<WallBTN>(picture); }

    using Widget::init;
    bool init(const std::string& picture);
    bool onTouchBegan(const stage::Touch& touch) override;

private:
    stage::Image m_image;
};
