// Names the files in the writable folder, and puts the shipped configuration database there on the first start.
#pragma once

#include <string>

class DeviceInit {
public:
    // Never replaces an existing database. Always returns 0.
    static int init();

    static const std::string& getResDBName() { return sm_resDB; }
    static const std::string& getDeviceInfoName() { return sm_deviceInfo; }
    // The developer self-test's scratch database.
    static const std::string& getSelfTestDBName() { return sm_selfTestDB; }
    // Where downloaded pictures go, relative to the writable folder.
    static const std::string& getWriteFolder() { return sm_writeFolder; }

    // Whether a path relative to the writable folder, in any case or path form, leads to or into a file that the game
    // keeps there itself (databases, settings, device id, key), one of its journals or the draft of a write.
    static bool isOwnFile(const std::string& path);

private:
    static inline const std::string sm_resDB = "res.db";
    static inline const std::string sm_deviceInfo = "deviceInfo.db";
    static inline const std::string sm_selfTestDB = "selftest.db";
    static inline const std::string sm_writeFolder = "resUpdate/";
};
