#include "config/device/DeviceInit.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "stage/base/Device.h"
#include "stage/base/Files.h"
#include "stage/base/Log.h"
#include "stage/base/SecureStorage.h"
#include "stage/base/UserSettings.h"

using stage::Files;

namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

int DeviceInit::init() {
    const std::string target = Files::writableFolder() + sm_resDB;
    if (Files::exists(target)) return 0;

    const std::optional<std::string> shipped = Files::read("InitFile/" + sm_resDB);
    if (!shipped || shipped->empty()) return 0;

    // The file appears whole or not at all, so an interrupted copy is made again on the next start.
    if (!Files::write(target, *shipped)) stage::log("Cannot copy the configuration database to %s", target.c_str());
    return 0;
}

bool DeviceInit::isOwnFile(const std::string& path) {
    // The key belongs in the private folder, which a careless setting can make the writable one.
    const std::string_view ownFiles[] = {sm_resDB,
                                         sm_deviceInfo,
                                         sm_selfTestDB,
                                         stage::Device::kFileName,
                                         stage::UserSettings::kFileName,
                                         stage::SecureStorage::kKeyFileName};
    const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    if (normal.empty()) return false;
    // Case too, for a file system that ignores it.
    const std::string first = lowerCase(normal.begin()->native());
    return std::ranges::any_of(ownFiles, [&](std::string_view file) {
        const std::string own = lowerCase(file);
        if (!first.starts_with(own)) return false;
        // A database's journals end in "-journal", "-wal" or "-shm", and the draft of a write in a dot and letters.
        return first.size() == own.size() || first[own.size()] == '-' || first[own.size()] == '.';
    });
}
