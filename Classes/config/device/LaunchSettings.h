// What the program is told when it starts: where its servers are and who it plays as. main() fills this in before
// anything else runs; the defaults suit the local server.
#pragma once

#include <string>

struct LaunchSettings {
    // Ends in a slash.
    std::string loginUrl = "http://127.0.0.1:8086/LoginServer/";
    // Host and port of the downloadable picture packs.
    std::string packageHost = "127.0.0.1:18083";
    // Identifies a device whose platform gives no id.
    std::string fallbackDeviceId = "489933756556";
    // Session id of the platform's account service; when empty, it is derived from the device id.
    std::string account;

    static LaunchSettings& current() {
        static LaunchSettings settings;
        return settings;
    }
};
