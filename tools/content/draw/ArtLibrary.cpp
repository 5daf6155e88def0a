/*
 * Fills the art library from its source files: SVG templates, a palette of named colours and a
 * JSON icon collection. Names are unique within each table, and the first entry loaded stays.
 * Unusable entries are added to the problems while loading goes on, except that an unreadable
 * emblem file ends its own load.
 */
#include "tools/content/draw/ArtLibrary.h"

#include "tools/content/draw/Colour.h"

#include <rapidjson/document.h>

namespace content {
namespace {

/// Joins the paths of an icon into one, which can then be filled, stroked and clipped as a whole.
std::string joinedPaths(std::string_view body) {
    // The leading blank keeps attributes that merely end in d, such as id, from matching.
    constexpr std::string_view kData = " d=\"";
    std::string path;
    for (size_t start; (start = body.find(kData)) != body.npos;) {
        body.remove_prefix(start + kData.size());
        // A path may open with a relative move.
        if (!path.empty()) path += "M0 0";
        path += body.substr(0, body.find('"'));
    }
    return path;
}

}  // namespace

void ArtLibrary::loadTemplates(const fs::path& folder, Problems& problems) {
    for (const fs::path& file : listFiles(folder, ".svg")) {
        std::string error;
        auto root = parseMarkup(readFile(file).value_or(""), error);
        // An unreadable file is parsed as empty text. Without a root the parser's own message is
        // reported.
        if (!root || root->name != "template") {
            problems.errors.push_back(file.filename().string() + ": " + (root ? "the root must be <template>" : error));
        } else if (!templates.emplace(file.stem().string(), std::move(*root)).second) {
            problems.warnings.push_back(file.string() + ": another template has this name");
        }
    }
}

void ArtLibrary::loadPalette(const fs::path& file, Problems& problems) {
    for (const SourceLine& line : readLines(file)) {
        const auto fields = words(line.text);
        if (fields.size() < 2 || !Colour::parse(fields[1])) {
            problems.errors.push_back(line.origin + ": expected a name and a colour");
        } else if (!palette.emplace(fields[0], fields[1]).second) {
            problems.warnings.push_back(line.origin + ": " + fields[0] + " is already in the palette");
        }
    }
}

void ArtLibrary::loadEmblems(const fs::path& file, Problems& problems) {
    std::string json = readFile(file).value_or("");
    rapidjson::Document document;
    // Parsing in place writes the decoded strings into json, and the document points into it. json
    // must therefore outlive the document and stay unchanged until the loop below has copied the
    // names and paths.
    document.ParseInsitu(json.data());
    // Malformed JSON leaves no object here, so this test covers parse errors too.
    if (!document.IsObject() || !document.HasMember("icons") || !document["icons"].IsObject()) {
        problems.errors.push_back(file.string() + ": cannot read the emblems");
        return;
    }
    for (const auto& icon : document["icons"].GetObject()) {
        emblems.emplace(icon.name.GetString(), joinedPaths(icon.value["body"].GetString()));
    }
}

}  // namespace content
