// Keeps rasterised characters in a few large textures, so that each is made once and labels draw in one batch.
#pragma once

#include <compare>
#include <map>

#include "stage/base/RefVector.h"
#include "stage/render/Texture.h"

namespace stage {

class Font;
struct GlyphBitmap;

// Needs the GL context.
class GlyphAtlas {
public:
    // White, and in pixels.
    struct Glyph {
        Texture* page = nullptr;  // Null for a blank character.
        Rect source;
        Vec2 bearing;  // From the pen on the baseline to the bottom left corner.
    };

    // With a `spread`, the character's shape grown by that many pixels, for an outline.
    const Glyph& get(const Font& font, char32_t character, int pixelSize, float spread);
    // Starts afresh when too many sizes and characters have piled up. Call it between frames only.
    void trim();

private:
    struct Key {
        unsigned font;
        char32_t character;
        int pixelSize;
        int spreadSteps;

        auto operator<=>(const Key&) const = default;
    };

    Glyph store(const GlyphBitmap& bitmap);

    std::map<Key, Glyph> m_glyphs;
    RefVector<Texture> m_pages;
    // The last page fills row by row.
    int m_penX = 0;
    int m_rowTop = 0;
    int m_rowHeight = 0;
};

}  // namespace stage
