// A sprite that fills its content size: the corners keep their size, the edges and the middle stretch.
#pragma once

#include "stage/scene/Sprite.h"

namespace stage {

class NineSlice : public Sprite {
public:
    static NineSlice* create();
    // These give null when the picture is missing; the size starts as the picture's.
    static NineSlice* create(const std::string& file);
    static NineSlice* createWithTexture(Texture* texture);
    static NineSlice* createWithSpriteFrame(const SpriteFrame* frame);

    // The middle slice, in pixels from the frame's top left corner. Empty, the default, means the middle third.
    void setCapInsets(const Rect& middle) { m_middle = middle; }
    // Unsliced, the whole picture stretches.
    void setSliced(bool sliced) { m_sliced = sliced; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Rect m_middle;
    bool m_sliced = true;
};

}  // namespace stage
