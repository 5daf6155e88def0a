// How a label's characters reach the screen. Text at rest is rasterised for the very pixels it covers and set on
// whole pixels, so it is sharp at any scale of the window.
#include <algorithm>
#include <cmath>

#include "stage/render/Renderer.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Font.h"
#include "stage/text/GlyphAtlas.h"
#include "stage/text/Label.h"

namespace stage {
namespace {

constexpr float kLargestPixelSize = 256;
// Text that is stretched by less than this counts as evenly scaled.
constexpr float kScaleTolerance = 0.01f;

}  // namespace

void Label::draw(Renderer& renderer, const DrawState& state) {
    // The runs between the letters that draw themselves.
    const Letters letters = m_layout.letters;
    size_t first = 0;
    for (const auto& entry : m_letterSprites) {
        drawLetters(renderer, state, letters.subspan(first, entry.first - first), m_sharpness);
        first = entry.first + 1;
    }
    drawLetters(renderer, state, letters.subspan(first), m_sharpness);
}

void Label::drawLetters(Renderer& renderer, const DrawState& state, Letters letters, Sharpness& sharpness) const {
    if (letters.empty() || state.color.a == 0) return;
    if (m_charMap.sheet) {
        drawCells(renderer, state, letters);
    } else if (m_fontSize > 0) {
        drawGlyphs(renderer, state, letters, sharpness);
    }
}

void Label::drawCells(Renderer& renderer, DrawState state, Letters letters) const {
    state.color = modulate(state.color, m_textColor);
    for (const TextLayout::Letter& letter : letters) {
        if (const auto cell = findCell(letter.character)) renderer.drawQuad(state, letter.cell, m_charMap.sheet, *cell);
    }
}

void Label::drawGlyphs(Renderer& renderer, const DrawState& state, Letters letters, Sharpness& sharpness) const {
    const Vec2 window = renderer.getPixelsPerPoint();
    const Vec2 node = state.transform.getScale();
    const float shown = std::max(node.x, node.y) * window.y;
    // While its scale changes, a text is stretched from what it has rather than rasterised every frame.
    const bool atRest = sharpness.shown == 0 || std::abs(shown - sharpness.shown) <= shown * 1e-4f;
    sharpness = {shown, atRest ? shown : std::max(sharpness.rasterized, window.y)};

    const float wantedSize = m_fontSize * sharpness.rasterized;
    const float pixelSize = std::clamp(std::round(wantedSize), 1.0f, kLargestPixelSize);
    const bool snaps = atRest && wantedSize <= kLargestPixelSize && state.transform.isUpright() &&
                       state.transform.m[0] > 0 && state.transform.m[5] > 0 &&
                       std::abs(node.x - node.y) <= node.y * kScaleTolerance;
    const float pixelsPerUnit = pixelSize / m_fontSize;
    const float baseline = m_rules.lineHeight - m_font->getAscent(m_fontSize);

    const auto areaOf = [&](const GlyphAtlas::Glyph& glyph, Vec2 pen) -> Rect {
        if (!snaps) return {pen + glyph.bearing / pixelsPerUnit, glyph.source.size / pixelsPerUnit};
        const Vec2 point = state.transform.map(pen);
        const Vec2 pixel = Vec2(std::round(point.x * window.x), std::round(point.y * window.y)) + glyph.bearing;
        return {pixel.x / window.x, pixel.y / window.y, glyph.source.size.width / window.x,
                glyph.source.size.height / window.y};
    };
    const auto drawPass = [&](Color4 color, float spread) {
        const DrawState pass{snaps ? Transform() : state.transform, modulate(state.color, color), state.blend};
        for (const TextLayout::Letter& letter : letters) {
            const GlyphAtlas::Glyph& glyph =
                renderer.getGlyphAtlas().get(*m_font, letter.character, static_cast<int>(pixelSize), spread);
            if (!glyph.page) continue;
            renderer.drawQuad(pass, areaOf(glyph, letter.cell.origin + Vec2(0, baseline)), glyph.page, glyph.source);
        }
    };
    if (m_outlineWidth > 0) drawPass(m_outlineColor, m_outlineWidth * pixelsPerUnit);
    drawPass(m_textColor, 0);
}

}  // namespace stage
