// The identity of this installation.
#pragma once

#include <string>

namespace stage {

class Device {
public:
    // In the writable folder.
    static constexpr const char* kFileName = "device-id";

    // Hex digits drawn at first use and kept in the writable folder, so that each folder is a device of its own.
    // Empty when they cannot be kept.
    static std::string getId();
};

}  // namespace stage
