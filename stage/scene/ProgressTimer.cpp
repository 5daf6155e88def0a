/*
 * Draws the left part of a sprite's picture, as wide as the percentage says. The sprite serves as
 * a source that is read at each draw, so changes to its colour, opacity or flips show at once,
 * while the content size is taken only in setSprite.
 */
#include "stage/scene/ProgressTimer.h"

#include <algorithm>

#include "stage/render/Renderer.h"

namespace stage {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* bar = stage::create<ProgressTimer>();
    bar->setAnchorPoint(kAnchorMiddle);
    bar->setSprite(sprite);
    return bar;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    m_sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that 0 / 0 shows as empty.
    m_percentage = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

std::string ProgressTimer::getShownPicture() const {
    return m_sprite ? m_sprite->getShownPicture() : std::string();
}

void ProgressTimer::draw(Renderer& renderer, const DrawState& state) {
    if (!m_sprite) return;
    // The bar fills from the left: only its width follows the percentage.
    const float shown = m_percentage / 100;
    // Applied to target and source alike, so the picture is cut and not squeezed: at 25 percent, a
    // width of 80 becomes 20. A mirrored source has a negative width, and -80 becomes -20 from the
    // same starting edge.
    const auto leftPartOf = [shown](Rect whole) {
        whole.size.width *= shown;
        return whole;
    };

    DrawState tinted = state;
    tinted.color = modulate(state.color, Color4(m_sprite->getColor(), m_sprite->getOpacity()));
    renderer.drawQuad(tinted, leftPartOf({Vec2(), m_sprite->getTextureRect().size}), m_sprite->getTexture(),
                      leftPartOf(m_sprite->getSourceRect()));
}

}  // namespace stage
