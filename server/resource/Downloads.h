// The files that the package host offers. They are read once, at the start, so no request ever names a path on disk.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace server {

inline constexpr char kConfigurationFile[] = "res.db";

class Downloads {
public:
    // Every file below the folder but the configuration, under its relative path. A sub-folder whose name begins with
    // "pack" becomes one bundle of that name.
    bool load(const std::string& folder);

    // Shared, so that clients that download a file at once hold one copy.
    using Contents = std::shared_ptr<const std::string>;

    const std::map<std::string, Contents>& files() const { return m_files; }
    // Changes whenever a name or a byte does; 0 without files.
    uint32_t version() const;
    // The file that "/packs/NAME" asks for; nothing when there is none.
    Contents respond(const std::string& path) const;

private:
    std::map<std::string, Contents> m_files;
};

}  // namespace server
