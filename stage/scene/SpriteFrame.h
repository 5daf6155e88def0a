// A rectangle of a texture, in pixels from its top left corner.
#pragma once

#include "stage/base/Geometry.h"
#include "stage/base/RefPtr.h"
#include "stage/render/Texture.h"

namespace stage {

class SpriteFrame : public Ref {
public:
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect) {
        return autoreleased(new SpriteFrame(texture, rect));
    }
    SpriteFrame(Texture* texture, const Rect& rect) : m_texture(texture), m_rect(rect) {}

    Texture* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
};

}  // namespace stage
