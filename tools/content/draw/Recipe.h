// One line of a recipe file: a picture, or a family of pictures, and the template calls that draw it.
#pragma once

#include "tools/content/draw/Drawing.h"

namespace content {

struct Grid {
    int columns = 1;
    int rows = 1;

    int cells() const { return columns * rows; }
};

/// A picture ready to be rendered.
struct Picture {
    /// Its paths in the package: one, or one for each tile.
    std::vector<std::string> files;
    /// One SVG document for each frame of the strip.
    std::vector<std::string> frames;
    PictureSize frameSize;
    Grid strip;
    Grid tiles;
    bool scrambled = false;
};

class Recipe {
public:
    static std::optional<Recipe> parse(const std::string& folder, std::string_view line, std::string& error);

    /// The paths in the package that the line makes.
    const std::vector<std::string>& files() const { return m_files; }
    void scrambleUnlessPlain() { m_scrambled = !m_plain; }

    /// Empty, with the error set, when a template cannot be expanded.
    std::vector<Picture> draw(ArtLibrary& library, std::string& error) const;

private:
    void readName(const std::string& folder, const std::string& name);
    bool readOption(const std::string& option);
    Picture drawMember(ArtLibrary& library, size_t member, std::string& error) const;

    std::vector<std::string> m_files;
    /// What stands for the braces in each file's name.
    std::vector<std::string> m_variants;
    std::string m_size;
    std::vector<Element> m_layers;
    Grid m_strip;
    int m_tileColumns = 0;
    bool m_scrambled = false;
    bool m_plain = false;
};

}  // namespace content
