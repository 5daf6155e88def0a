// Everything a picture can be drawn from: the templates, the palette, the emblems and the typeface.
#pragma once

#include "tools/content/draw/Markup.h"
#include "tools/content/draw/Typeface.h"

namespace content {

struct ArtLibrary {
    template <typename T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<Element> templates;
    /// Colours as #rrggbb.
    ByName<std::string> palette;
    /// SVG path data in a square of 512.
    ByName<std::string> emblems;
    Typeface typeface;

    void loadTemplates(const fs::path& folder, Problems& problems);
    void loadPalette(const fs::path& file, Problems& problems);
    /// Reads an icon collection in Iconify's JSON format.
    void loadEmblems(const fs::path& file, Problems& problems);
};

}  // namespace content
