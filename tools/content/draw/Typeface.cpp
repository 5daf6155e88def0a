/*
 * Reads glyph outlines from a font file with FreeType and writes lines of text as SVG path data.
 * glyph loads a character on first use and keeps it in a map, in ems; width and outline both go
 * through it and scale the result. open has to succeed first, since without a face each glyph is
 * empty and has no width.
 */
#include "tools/content/draw/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace content {
namespace {

// How far the middle of a Chinese character lies above the baseline, in ems.
constexpr double kMiddleHeight = 0.36;

struct OutlineSink {
    std::vector<Typeface::Segment>& segments;
    double unitsPerEm;
};

// One template serves all four kinds of command. The points come before `user`, so their types
// cannot be deduced and are spelled out in the table below. Font coordinates run upwards and SVG's
// downwards, hence the minus; returning 0 tells FreeType to go on.
template <char Command, typename... Points>
int addSegment(Points... points, void* user) {
    auto& sink = *static_cast<OutlineSink*>(user);
    sink.segments.push_back({Command, {std::pair(points->x / sink.unitsPerEm, -points->y / sink.unitsPerEm)...}});
    return 0;
}

using Point = const FT_Vector*;
constexpr FT_Outline_Funcs kOutlineReader = {addSegment<'M', Point>,
                                             addSegment<'L', Point>,
                                             addSegment<'Q', Point, Point>,
                                             addSegment<'C', Point, Point, Point>,
                                             0,
                                             0};

// Decodes one UTF-8 character, which must not be empty. The mask strips the length bits from the
// lead byte: for the bytes E4 B8 AD it is 0x0F, leaving 4, and adding six bits from each of the
// others gives 0x4E2D.
FT_ULong codePoint(const std::string& character) {
    const auto lead = static_cast<unsigned char>(character.front());
    FT_ULong code = character.size() == 1 ? lead : lead & (0x7Fu >> character.size());
    for (char byte : character.substr(1)) code = code << 6 | (byte & 0x3F);
    return code;
}

}  // namespace

Typeface::~Typeface() {
    // This also frees the face, which belongs to the library.
    if (m_library) FT_Done_FreeType(m_library);
}

bool Typeface::open(const fs::path& file) {
    return FT_Init_FreeType(&m_library) == 0 && FT_New_Face(m_library, file.c_str(), 0, &m_face) == 0;
}

const Typeface::Glyph& Typeface::glyph(const std::string& character) {
    const auto [entry, isNew] = m_glyphs.try_emplace(character);
    // Unscaled loading gives font units, which the division by units_per_EM turns into ems. A
    // character that fails to load stays in the map as an empty glyph and is not tried again.
    if (isNew && m_face && FT_Load_Char(m_face, codePoint(character), FT_LOAD_NO_SCALE) == 0) {
        OutlineSink sink{entry->second.segments, static_cast<double>(m_face->units_per_EM)};
        FT_Outline_Decompose(&m_face->glyph->outline, &kOutlineReader, &sink);
        entry->second.advance = m_face->glyph->advance.x / sink.unitsPerEm;
    }
    return entry->second;
}

double Typeface::width(std::string_view text) {
    double total = 0;
    for (const std::string& character : characters(text)) total += glyph(character).advance;
    return total;
}

std::string Typeface::outline(std::string_view text, double size, double gap) {
    const auto line = characters(text);
    std::string path;
    // Gaps lie only between characters. Two characters of advance 1 at size 20 with gap 4 take 44,
    // so the pen starts at -22 and the second character at 2.
    double pen = -(width(text) * size + gap * (static_cast<double>(line.size()) - 1)) / 2;
    for (const std::string& character : line) {
        const Glyph& shape = glyph(character);
        for (const Segment& segment : shape.segments) {
            path += segment.command;
            for (const auto& [x, y] : segment.points) {
                path += formatNumber(pen + x * size) + ' ' + formatNumber((y + kMiddleHeight) * size) + ' ';
            }
        }
        pen += shape.advance * size + gap;
    }
    return path;
}

}  // namespace content
