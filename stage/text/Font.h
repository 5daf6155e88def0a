// A TrueType font file: its measures at any size, and the shapes of its characters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stage {

// How much of each pixel a character covers, row by row from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // From the pen to the left edge.
    int top = 0;   // From the baseline up to the top edge.
    std::vector<uint8_t> coverage;
};

class Font {
public:
    // The font in a package file. Any other name, such as a system font's, gives the default font.
    static std::shared_ptr<Font> get(const std::string& file);
    // Until this is called, or when the file is missing, the default is a font installed on the machine.
    static void setDefaultFile(const std::string& file);
    static void clearCache();

    explicit Font(const std::string& fullPath);
    ~Font();

    // Measures grow in proportion to the size, so a text's layout does not depend on the window's scale.
    float getAdvance(char32_t character, float size) const;
    float getKerning(char32_t previous, char32_t character, float size) const;
    float getAscent(float size) const;
    float getLineHeight(float size) const;

    GlyphBitmap rasterize(char32_t character, int pixelSize) const;
    // Never the same for two fonts.
    unsigned getId() const { return m_id; }

private:
    struct Faces;

    std::unique_ptr<Faces> m_faces;
    unsigned m_id;
};

}  // namespace stage
