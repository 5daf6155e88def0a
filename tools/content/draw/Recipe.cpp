/*
 * Reads one recipe line and expands it into pictures made of SVG documents. parse sorts the fields
 * into options and layers, then readName works out the files. draw calls drawMember for each
 * member of the family, or just once when the picture is cut into tiles. drawMember picks that
 * member's choices and has a new Drawing expand the layers for each cell of the strip. Failures
 * travel in the error string, which draw and drawMember test, so it must be empty when draw is
 * called.
 */
#include "tools/content/draw/Recipe.h"

#include <algorithm>
#include <cctype>

namespace content {
namespace {

// Caps both numbers that parsePair reads, so it limits a strip's columns and rows as well as a
// picture's sides.
constexpr double kLongestSide = 8192;

/// Splits at the separators that are outside braces and double quotes, and drops the quotes.
std::vector<std::string> splitOutside(std::string_view text, std::string_view separators) {
    // There is one part even for an empty text, and choiceFor relies on that when it subtracts 1
    // from the size.
    std::vector<std::string> parts(1);
    bool inQuotes = false;
    bool inBraces = false;
    for (char c : text) {
        // Braces stay in the part, unlike quotes, and do not nest: the first '}' ends the
        // protection.
        if (c == '{' || c == '}') inBraces = c == '{';
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && !inBraces && separators.find(c) != separators.npos) {
            // Separators in a row leave empty parts; parse erases them, while in a list of choices
            // an empty one counts.
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

/// Of "a|b|c", the choice of one member of a family; the last choice serves the rest.
std::string choiceFor(std::string_view choices, size_t member) {
    const auto list = splitOutside(choices, "|");
    // From "a|b", member 0 gets "a", and members 1, 2 and later get "b".
    return list[std::min(member, list.size() - 1)];
}

/// Reads "3x2".
std::optional<std::pair<int, int>> parsePair(std::string_view text) {
    const auto sides = split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // An unreadable number becomes 0 and so fails the range test below.
    const double first = parseNumber(sides[0]).value_or(0);
    const double second = parseNumber(sides[1]).value_or(0);
    if (std::min(first, second) < 1 || std::max(first, second) > kLongestSide) return std::nullopt;
    return std::pair(static_cast<int>(first), static_cast<int>(second));
}

/// Spells out "N,S,D" or "08..11".
std::vector<std::string> variantsOf(const std::string& group) {
    const size_t dots = group.find("..");
    // Without "..", even a group with no comma is a list, of one variant.
    if (dots == group.npos) return split(group, ',');
    const auto first = parseNumber(group.substr(0, dots));
    const auto last = parseNumber(group.substr(dots + 2));
    std::vector<std::string> variants;
    if (!first || !last) return variants;
    // A range that runs backwards gives no variants, hence no files, and parse then rejects the
    // line.
    for (auto number = static_cast<long>(*first); number <= *last; ++number) {
        const std::string digits = std::to_string(number);
        // The position of the dots is the number of digits in the first number, and shorter
        // numbers are padded to it. In "08..11" it is 2, so 8 becomes "08" and 10 stays as it is.
        variants.push_back(std::string(dots - std::min(dots, digits.size()), '0') + digits);
    }
    return variants;
}

// The word must not be empty; parse has erased the empty fields by the time it asks.
bool isTemplateName(const std::string& word) {
    return std::isupper(static_cast<unsigned char>(word.front())) && word.find('=') == word.npos;
}

}  // namespace

std::optional<Recipe> Recipe::parse(const std::string& folder, std::string_view line, std::string& error) {
    auto fields = splitOutside(line, " \t\r");
    std::erase(fields, "");
    std::erase(fields, "+");
    Recipe recipe;
    // Fields 0 and 1 are the name and the size. A layer can therefore exist only if there are at
    // least three fields, which makes the test for layers below also guard the reads of fields[0]
    // and fields[1].
    for (size_t index = 2; index < fields.size(); ++index) {
        const std::string& field = fields[index];
        const size_t equals = field.find('=');
        if (isTemplateName(field)) {
            // From here on, each key=value field belongs to this layer until the next template
            // name. Options with a value, such as cut=3 or strip=3x2, must therefore stand before
            // the first template; bare words such as "plain" are read as options anywhere.
            recipe.m_layers.emplace_back().name = field;
        } else if (!recipe.m_layers.empty() && equals != field.npos) {
            recipe.m_layers.back().attributes.push_back({field.substr(0, equals), field.substr(equals + 1)});
        } else if (!recipe.readOption(field)) {
            error = "cannot read '" + field + "'";
            return std::nullopt;
        }
    }
    if (recipe.m_layers.empty()) {
        error = "expected a name, a size and a template";
        return std::nullopt;
    }
    recipe.readName(folder, fields[0]);
    recipe.m_size = fields[1];
    // A cut must fill whole rows: 6 files in 3 columns make 2 rows, while 7 are refused. Without a
    // cut the divisor is 1 and only an empty set fails.
    if (recipe.m_files.empty() || recipe.m_files.size() % std::max(recipe.m_tileColumns, 1) != 0) {
        error = "the name does not give a whole set of files";
        return std::nullopt;
    }
    return recipe;
}

void Recipe::readName(const std::string& folder, const std::string& name) {
    const size_t open = name.find('{');
    const size_t close = name.find('}', open);
    // If there is no '{', the search for '}' starts at npos and fails too, so this covers either
    // brace missing.
    if (close == name.npos) {
        m_variants = {""};
        m_files = {name.starts_with('/') ? name.substr(1) : folder + '/' + name};
        return;
    }
    m_variants = variantsOf(name.substr(open + 1, close - open - 1));
    for (const std::string& variant : m_variants) {
        m_files.push_back(folder + '/' + name.substr(0, open) + variant + name.substr(close + 1));
    }
}

bool Recipe::readOption(const std::string& option) {
    const std::string name = option.substr(0, option.find('='));
    // For a bare word there is nothing after the name, and the minimum keeps substr within the
    // text. "cut=4" gives the value "4", "cut" gives an empty one.
    const std::string value = option.substr(std::min(name.size() + 1, option.size()));
    if (name == "scrambled") return m_scrambled = true;
    if (name == "plain") return m_plain = true;
    if (name == "cut") {
        // A bare "cut" makes a single column. Zero columns means "not cut", so a number that
        // cannot be read ends up as 0 and is refused.
        m_tileColumns = value.empty() ? 1 : static_cast<int>(parseNumber(value).value_or(0));
        return m_tileColumns > 0;
    }
    const auto grid = parsePair(value);
    if (name != "strip" || !grid) return false;
    m_strip = {grid->first, grid->second};
    return true;
}

std::vector<Picture> Recipe::draw(ArtLibrary& library, std::string& error) const {
    const bool isCut = m_tileColumns > 0;
    std::vector<Picture> pictures;
    // A cut family is a single picture, drawn with the choices of member 0 and then shared out
    // over all the files.
    for (size_t member = 0; member < (isCut ? 1 : m_files.size()); ++member) {
        pictures.push_back(drawMember(library, member, error));
        if (!error.empty()) return {};
    }
    if (isCut) {
        pictures.front().files = m_files;
        pictures.front().tiles = {m_tileColumns, static_cast<int>(m_files.size()) / m_tileColumns};
    }
    return pictures;
}

Picture Recipe::drawMember(ArtLibrary& library, size_t member, std::string& error) const {
    // The choices are filled into a copy, because the next member needs the full lists again.
    std::vector<Element> layers = m_layers;
    for (Element& layer : layers) {
        for (Attribute& parameter : layer.attributes) parameter.value = choiceFor(parameter.value, member);
    }
    Picture picture{{m_files[member]}, {}, {}, m_strip, {}, m_scrambled};
    const std::string size = choiceFor(m_size, member);
    if (const auto sides = parsePair(size)) {
        picture.frameSize = {sides->first, sides->second};
    } else if (size != "auto") {
        // The error also keeps the loop below from running, so nothing is drawn at an unknown
        // size.
        error = "'" + size + "' is not a size";
    }
    // Time runs over the cells of a strip, or else over the members of the family.
    const bool isStrip = m_strip.cells() > 1;
    // t starts at 0 and stays below 1: a strip of 4 cells gets 0, 0.25, 0.5 and 0.75. A family of
    // 4 plain pictures gets the same values, one for each member.
    const auto frames = static_cast<double>(isStrip ? m_strip.cells() : m_files.size());
    for (int cell = 0; cell < m_strip.cells() && error.empty(); ++cell) {
        const auto frame = static_cast<double>(isStrip ? cell : member);
        Drawing drawing(library, {{"variant", m_variants[member]},
                                  {"index", static_cast<double>(member)},
                                  {"frame", frame},
                                  {"frames", frames},
                                  {"t", frame / frames}});
        // The first layer decides the size, and it has to be known before the document is made.
        // parse guarantees that there is a first layer.
        if (size == "auto") picture.frameSize = drawing.naturalSize(layers.front());
        picture.frames.push_back(drawing.document(layers, picture.frameSize));
        error = drawing.error();
    }
    return picture;
}

}  // namespace content
