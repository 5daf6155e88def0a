// A layer filled with its tint and opacity. It takes no touches.
#pragma once

#include "stage/scene/Layer.h"

namespace stage {

class ColorLayer : public Layer {
public:
    static ColorLayer* create(const Color4& color = {});
    static ColorLayer* create(const Color4& color, float width, float height);
    explicit ColorLayer(const Color4& color = {});

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace stage
