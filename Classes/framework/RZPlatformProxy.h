// The framework's way to the services of the device.
#pragma once

#include <string>

namespace engine {

class RZPlatformProxy {
public:
    RZPlatformProxy() = delete;

    // Empty when it cannot be had.
    static std::string getDeviceId();
};

}  // namespace engine
