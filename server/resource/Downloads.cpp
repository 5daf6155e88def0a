/*
 * Reads a folder tree into memory and answers requests from that copy. load() takes the tree as a
 * sorted map, folds the files of each pack folder into one bundle and keeps the results, which
 * version() sums up and respond() looks up. The map has no lock, so load() has to finish before
 * other threads ask.
 */
#include "server/resource/Downloads.h"

#include <zlib.h>

#include <filesystem>

#include "stage/base/Files.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBundlePrefix = "pack";
constexpr std::string_view kUrlFolder = "/packs/";

// Lowest byte first: 0x0102 in a width of 2 becomes 02 01.
void appendLittleEndian(std::string& bytes, size_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

void appendBundleEntry(std::string& bundle, const std::string& name, const std::string& contents) {
    appendLittleEndian(bundle, name.size(), sizeof(uint16_t));
    bundle += name;
    appendLittleEndian(bundle, contents.size(), sizeof(uint32_t));
    bundle += contents;
}

// Links are left out: they could lead outside the folder.
std::optional<std::map<std::string, std::string>> readTree(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!fs::is_regular_file(entry->symlink_status(error))) continue;
        auto contents = stage::Files::read(fs::absolute(entry->path(), error));
        if (!contents) return std::nullopt;
        files[entry->path().lexically_relative(folder)] = std::move(*contents);
    }
    // A failed increment also makes the iterator equal to the end, so the error alone tells a walk
    // cut short from a finished one.
    return error ? std::nullopt : std::optional(std::move(files));
}

}  // namespace

bool Downloads::load(const std::string& folder) {
    auto tree = readTree(folder);
    if (!tree) return false;
    std::map<std::string, std::string> files;
    for (auto& [name, contents] : *tree) {
        size_t slash = name.find('/');
        if (name.starts_with(kBundlePrefix) && slash != std::string::npos) {
            // pack1/ui/a.png goes into the bundle pack1 as ui/a.png. The tree's map is sorted, so
            // the same files give the same bundle, and with it the same version.
            appendBundleEntry(files[name.substr(0, slash)], name.substr(slash + 1), contents);
        } else if (!name.starts_with(kConfigurationFile)) {
            files[name] = std::move(contents);
        }
    }
    for (auto& [name, contents] : files) m_files[name] = std::make_shared<const std::string>(std::move(contents));
    return true;
}

uint32_t Downloads::version() const {
    if (m_files.empty()) return 0;
    uLong sum = 0;
    for (const auto& [name, contents] : m_files) {
        for (const std::string* bytes : {&name, contents.get()}) {
            sum = crc32_z(sum, reinterpret_cast<const Bytef*>(bytes->data()), bytes->size());
        }
    }
    // Positive as a signed number too, and never the 0 or 1 of a device that has downloaded nothing.
    return static_cast<uint32_t>(sum >> 1) | 2;
}

Downloads::Contents Downloads::respond(const std::string& path) const {
    // What stands before the folder is ignored, and the rest is only a key of the map:
    // /x/packs/a.bin finds a.bin.
    size_t start = path.find(kUrlFolder);
    if (start == std::string::npos) return nullptr;
    auto file = m_files.find(path.substr(start + kUrlFolder.size()));
    return file == m_files.end() ? nullptr : file->second;
}

}  // namespace server
