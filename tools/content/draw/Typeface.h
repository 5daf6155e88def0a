// Turns lettering into outlines, so that captions can be measured and do not depend on the machine's font setup.
#pragma once

#include "tools/content/Text.h"

#include <map>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace content {

class Typeface {
public:
    Typeface() = default;
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    bool open(const fs::path& file);

    /// The width of a line at size 1.
    double width(std::string_view text);
    /// SVG path data of a line centred on the origin; `gap` is added between characters.
    std::string outline(std::string_view text, double size, double gap);

    /// One path command; the points are in ems with y downwards.
    struct Segment {
        char command;
        std::vector<std::pair<double, double>> points;
    };

private:
    struct Glyph {
        double advance = 0;
        std::vector<Segment> segments;
    };

    const Glyph& glyph(const std::string& character);

    FT_LibraryRec_* m_library = nullptr;
    FT_FaceRec_* m_face = nullptr;
    std::map<std::string, Glyph> m_glyphs;
};

}  // namespace content
