/*
 * Keeps a texture and a rectangle of it, and draws that rectangle at its own size. The ways to
 * change the picture all end in setTextureRect, which keeps the content size equal to the
 * rectangle's size.
 */
#include "stage/scene/Sprite.h"

#include "stage/render/Renderer.h"

namespace stage {

Sprite* Sprite::create() {
    return stage::create<Sprite>();
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return texture ? createWithTexture(texture, texture->getRect()) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    Sprite* sprite = create();
    sprite->m_texture = texture;
    sprite->setTextureRect(rect);
    return sprite;
}

Sprite::Sprite() {
    Node::setAnchorPoint(kAnchorMiddle);
}

void Sprite::setTexture(Texture* texture) {
    m_texture = texture;
    setTextureRect(texture ? texture->getRect() : Rect());
}

void Sprite::setTexture(const std::string& file) {
    // When loading gives null, the sprite loses its old picture and takes an empty rectangle.
    setTexture(Texture::load(file));
}

void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(const SpriteFrame* frame) {
    if (!frame) return;
    m_texture = frame->getTexture();
    setTextureRect(frame->getRect());
}

SpriteFrame* Sprite::getSpriteFrame() const {
    return SpriteFrame::createWithTexture(m_texture, m_rect);
}

std::string Sprite::getShownPicture() const {
    return m_texture ? m_texture->getName() : std::string();
}

Rect Sprite::getSourceRect() const {
    // A flip starts at the far edge and runs backwards: x = 10 with width 30 becomes x = 40 with
    // width -30. The area covered stays the same.
    return {m_flippedX ? m_rect.getMaxX() : m_rect.getMinX(), m_flippedY ? m_rect.getMaxY() : m_rect.getMinY(),
            m_flippedX ? -m_rect.size.width : m_rect.size.width, m_flippedY ? -m_rect.size.height : m_rect.size.height};
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawQuad(state, {Vec2(), m_rect.size}, m_texture, getSourceRect());
}

}  // namespace stage
