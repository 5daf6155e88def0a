/*
 * Draws a picture as a grid of nine quads, or as a single one when slicing is off. cut() finds the
 * slice edges along one axis; draw() calls it for x and for y and pairs the results into
 * rectangles of the picture and of the node.
 */
#include "stage/scene/NineSlice.h"

#include <algorithm>
#include <array>

#include "stage/render/Renderer.h"

namespace stage {
namespace {

// The edges of the three slices along one axis, in the picture and as shown.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> shown;
};

// `extent` is negative for a mirrored picture.
Cuts cut(float origin, float extent, float middleStart, float middleEnd, float shownLength) {
    const float length = std::abs(extent);
    float head = std::clamp(middleStart, 0.0f, length);
    float tail = length - std::clamp(middleEnd, head, length);
    const float direction = extent < 0 ? -1 : 1;
    // Mirrored, the picture's far end is shown first. With origin 30, extent -30 and a middle from
    // 5 to 20, the ends 5 and 10 trade places and the source edges become 30, 20, 5, 0.
    if (extent < 0) std::swap(head, tail);
    // Ends that do not fit shrink together.
    const float fit = head + tail > shownLength ? shownLength / (head + tail) : 1;
    // Two ends of 10 shown over a length of 15 get a fit of 0.75 and the edges 0, 7.5, 7.5, 15,
    // which leaves the middle no width.
    return {{origin, origin + direction * head, origin + extent - direction * tail, origin + extent},
            {0, head * fit, shownLength - tail * fit, shownLength}};
}

}  // namespace

NineSlice* NineSlice::create() {
    return stage::create<NineSlice>();
}

NineSlice* NineSlice::create(const std::string& file) {
    return createWithTexture(Texture::load(file));
}

NineSlice* NineSlice::createWithTexture(Texture* texture) {
    return texture ? createWithSpriteFrame(SpriteFrame::createWithTexture(texture, texture->getRect())) : nullptr;
}

NineSlice* NineSlice::createWithSpriteFrame(const SpriteFrame* frame) {
    if (!frame || !frame->getTexture()) return nullptr;
    NineSlice* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    const Rect area{Vec2(), getContentSize()};
    if (!getTexture() || area.isEmpty()) return;
    const Rect source = getSourceRect();
    if (!m_sliced) return renderer.drawQuad(state, area, getTexture(), source);

    const Size third = getTextureRect().size / 3;
    const Rect middle = m_middle.isEmpty() ? Rect(third.toVec2(), third) : m_middle;
    const Cuts across = cut(source.origin.x, source.size.width, middle.getMinX(), middle.getMaxX(), area.size.width);
    const Cuts down = cut(source.origin.y, source.size.height, middle.getMinY(), middle.getMaxY(), area.size.height);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // Rows count down from the picture's top while y grows upwards. At a height of 100 and
            // a first row of 10, that row starts at y 90.
            const Rect slice{across.shown[column], area.size.height - down.shown[row + 1],
                             across.shown[column + 1] - across.shown[column], down.shown[row + 1] - down.shown[row]};
            renderer.drawQuad(
                state, slice, getTexture(),
                {across.source[column], down.source[row], across.source[column + 1] - across.source[column],
                 down.source[row + 1] - down.source[row]});
        }
    }
}

}  // namespace stage
