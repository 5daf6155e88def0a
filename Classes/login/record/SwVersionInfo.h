#pragma once

#include <cstdint>
#include <string>

// What the login reply says of the newest version of the program.
class SwVersionInfo {
public:
    // Return values; any other means that there is no update.
    static constexpr int kOptionalUpdate = 1;
    static constexpr int kForcedUpdate = 2;

    SwVersionInfo() = delete;

    static void init(int returnValue, uint32_t softwareVersion, const std::string& updateAddress) {
        sm_returnValue = returnValue;
        sm_softwareVersion = softwareVersion;
        sm_updateAddress = updateAddress;
    }
    static void destory() { init(0, 0, ""); }

    static int getReturnValue() { return sm_returnValue; }
    static uint32_t getSoftwareVersion() { return sm_softwareVersion; }
    static const std::string& getUpdateAddress() { return sm_updateAddress; }

private:
    static inline int sm_returnValue = 0;
    static inline uint32_t sm_softwareVersion = 0;
    static inline std::string sm_updateAddress;
};
