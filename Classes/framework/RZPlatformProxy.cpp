#include "framework/RZPlatformProxy.h"

#include "control/PlatformInterface.h"

namespace engine {

std::string RZPlatformProxy::getDeviceId() {
    return PlatformInterface::getDeviceId();
}

}  // namespace engine
