/*
 * Splits the given colour into the node's tint and opacity and fills the content size with one
 * quad that has no texture, taking both from the draw state.
 */
#include "stage/scene/ColorLayer.h"

#include "stage/render/Renderer.h"

namespace stage {

ColorLayer* ColorLayer::create(const Color4& color) {
    return autoreleased(new ColorLayer(color));
}

ColorLayer* ColorLayer::create(const Color4& color, float width, float height) {
    ColorLayer* layer = create(color);
    layer->setContentSize({width, height});
    return layer;
}

ColorLayer::ColorLayer(const Color4& color) {
    Node::setColor(color.rgb());
    Node::setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawQuad(state, {Vec2(), getContentSize()});
}

}  // namespace stage
