#pragma once

#include <string>

#include "stage/base/Device.h"

// What the game asks of the device it runs on.
class PlatformInterface {
public:
    // Empty when the platform cannot give one.
    static std::string getDeviceId() { return stage::Device::getId(); }
};
