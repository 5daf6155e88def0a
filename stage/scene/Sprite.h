// A node that shows a picture, or a rectangle of one. It is anchored at its centre.
#pragma once

#include <string>

#include "stage/scene/Node.h"
#include "stage/scene/SpriteFrame.h"

namespace stage {

class Sprite : public Node {
public:
    static Sprite* create();
    // These give null without a picture. Rectangles are in pixels from the picture's top left corner.
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    Sprite();

    // A new picture or rectangle also sets the content size. The picture itself is never stretched to another size.
    void setTexture(Texture* texture);
    void setTexture(const std::string& file);
    Texture* getTexture() const { return m_texture; }
    // The rectangle may exceed the picture, whose edge pixels then repeat.
    void setTextureRect(const Rect& rect);
    Rect getTextureRect() const { return m_rect; }
    // Null is ignored.
    void setSpriteFrame(const SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const;

    // Mirrors the picture, but not the children.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }

    std::string getShownPicture() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    // The texture rectangle as the renderer takes it, mirrored by the flips.
    Rect getSourceRect() const;

private:
    friend class ProgressTimer;

    RefPtr<Texture> m_texture;
    Rect m_rect;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

}  // namespace stage
