#pragma once

#include <cstdint>
#include <string>

// What the login reply says of the resources. The update does not rely on it: it asks the resource server.
class ResVersionInfo {
public:
    ResVersionInfo() = delete;

    static void init(int returnValue, uint32_t resourceVersion, const std::string& updateAddress) {
        sm_returnValue = returnValue;
        sm_resourceVersion = resourceVersion;
        sm_updateAddress = updateAddress;
    }
    static void destroy() { init(0, 0, ""); }

    static int getReturnValue() { return sm_returnValue; }
    static uint32_t getResourceVersion() { return sm_resourceVersion; }
    static const std::string& getUpdateAddress() { return sm_updateAddress; }

private:
    static inline int sm_returnValue = 0;
    static inline uint32_t sm_resourceVersion = 0;
    static inline std::string sm_updateAddress;
};
