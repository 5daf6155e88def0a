/*
 * Finds a character's picture by font, character, pixel size and spread, and makes it on the first
 * request: the shape is rasterised, grown if a spread is wanted, given its rim and packed into the
 * last page. The returned references and page pointers hold until trim(), which drops glyphs and
 * pages together.
 */
#include "stage/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "stage/base/RefPtr.h"
#include "stage/text/Font.h"

namespace stage {
namespace {

constexpr int kPageSize = 1024;
constexpr size_t kMostPages = 6;
// A clear rim, so that filtering fades a character's edge and reaches no neighbour.
constexpr int kRim = 1;
constexpr float kSpreadStepsPerPixel = 4;

// Stamps the shape at every offset within a soft-edged disc.
GlyphBitmap grown(const GlyphBitmap& shape, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    GlyphBitmap result{shape.width + 2 * reach, shape.height + 2 * reach, shape.left - reach, shape.top + reach};
    result.coverage.resize(static_cast<size_t>(result.width) * result.height);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Full inside the radius, then fading over one pixel. At radius 1.5, an offset of 1
            // weighs 255, an offset of 2 weighs 255 * 0.5 = 127, and the corner (2, 2) nothing.
            const int weight = static_cast<int>(255 * std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0));
            for (int y = 0; weight > 0 && y < shape.height; ++y) {
                const uint8_t* from = &shape.coverage[y * shape.width];
                uint8_t* to = &result.coverage[(y + reach + dy) * result.width + reach + dx];
                for (int x = 0; x < shape.width; ++x) {
                    const int stamped = from[x] * weight / 255;
                    // Overlapping stamps keep the strongest value; a sum would overflow the byte.
                    if (stamped > to[x]) to[x] = static_cast<uint8_t>(stamped);
                }
            }
        }
    }
    return result;
}

Image toImageWithRim(const GlyphBitmap& bitmap) {
    Image image(bitmap.width + 2 * kRim, bitmap.height + 2 * kRim);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            image.setPixel(x + kRim, y + kRim, {color::kWhite, bitmap.coverage[y * bitmap.width + x]});
        }
    }
    return image;
}

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::get(const Font& font, char32_t character, int pixelSize, float spread) {
    // Spreads are rounded up to quarter pixels so that near-equal outlines share a glyph: 1.3
    // gives 6 steps, which is 1.5 pixels.
    const int spreadSteps = static_cast<int>(std::ceil(spread * kSpreadStepsPerPixel));
    const auto [entry, isNew] = m_glyphs.try_emplace({font.getId(), character, pixelSize, spreadSteps});
    // A blank character keeps its entry with a null page, so it is not rasterised again.
    if (isNew) {
        const GlyphBitmap shape = font.rasterize(character, pixelSize);
        if (!shape.coverage.empty()) {
            entry->second = store(spreadSteps > 0 ? grown(shape, spreadSteps / kSpreadStepsPerPixel) : shape);
        }
    }
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::store(const GlyphBitmap& bitmap) {
    Image image = toImageWithRim(bitmap);
    const int width = image.getWidth();
    const int height = image.getHeight();
    if (width > kPageSize || height > kPageSize) return {};

    // The row must wrap before the page is checked, since wrapping is what may push the glyph past
    // the bottom.
    if (m_penX + width > kPageSize) {
        m_rowTop += m_rowHeight;
        m_penX = m_rowHeight = 0;
    }
    if (m_pages.empty() || m_rowTop + height > kPageSize) {
        m_pages.push_back(makeRef<Texture>(kPageSize, kPageSize));
        m_penX = m_rowTop = m_rowHeight = 0;
    }
    // The bearing is that of the rimmed image: a shape 10 high with its top 8 above the baseline
    // makes an image 12 high, whose bottom lies at 8 + 1 - 12 = -3.
    const Glyph glyph{
        m_pages.back(), {m_penX, m_rowTop, width, height}, {bitmap.left - kRim, bitmap.top + kRim - height}};
    glyph.page->replaceRegion(m_penX, m_rowTop, std::move(image));
    m_penX += width;
    m_rowHeight = std::max(m_rowHeight, height);
    return glyph;
}

void GlyphAtlas::trim() {
    if (m_pages.size() <= kMostPages) return;
    // Glyphs point into the pages, so both go. The pen can stay, as store() resets it when it
    // opens the next page.
    m_glyphs.clear();
    m_pages.clear();
}

}  // namespace stage
