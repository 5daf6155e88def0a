// A picture that claims only the touches on its opaque part, and lets them pass on all the same.
#pragma once

#include <future>
#include <optional>
#include <string>

#include "stage/render/ImageDecoder.h"
#include "stage/widget/Widget.h"

class WallBTN : public stage::Widget {
public:
    // Null when the picture is missing. It is made like the other buttons, but a press does not change its look, so
    // the second picture goes unused.
    static WallBTN* create(const std::string& picture, const std::string& secondPicture = {}) {
        return stage::create<WallBTN>(picture, secondPicture);
    }

    using Widget::init;
    bool init(const std::string& picture, const std::string& secondPicture);
    bool onTouchBegan(const stage::Touch& touch) override;

private:
    // The texture's own pixels: premultiplying leaves alpha as it was.
    std::shared_future<std::optional<stage::Image>> m_pixels;
};
