#include "stage/scene/ProgressTimer.h"

#include <algorithm>

#include "stage/render/Renderer.h"

namespace stage {
namespace {

// The shown stretch along one axis, in fractions of the whole.
struct Stretch {
    float start;
    float length;
};

Stretch stretchAround(float midpoint, float changeRate, float percentage) {
    const float length = std::clamp(1 - changeRate * (1 - percentage / 100), 0.0f, 1.0f);
    return {std::clamp(midpoint - length / 2, 0.0f, 1 - length), length};
}

}  // namespace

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
    const Stretch x = stretchAround(kMidpoint.x, kChangeRate.x, m_percentage);
    const Stretch y = stretchAround(kMidpoint.y, kChangeRate.y, m_percentage);
    const auto partOf = [&](const Rect& whole, float yStart) {
        return Rect(whole.origin.x + x.start * whole.size.width, whole.origin.y + yStart * whole.size.height,
                    x.length * whole.size.width, y.length * whole.size.height);
    };

    DrawState tinted = state;
    tinted.color = modulate(state.color, Color4(m_sprite->getColor(), m_sprite->getOpacity()));
    renderer.drawQuad(tinted, partOf({Vec2(), m_sprite->getTextureRect().size}, y.start), m_sprite->getTexture(),
                      partOf(m_sprite->getSourceRect(), 1 - y.start - y.length));
}

}  // namespace stage
