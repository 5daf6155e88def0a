// Names the files in the writable folder, and puts the shipped configuration database there on the first start.
#pragma once

#include <string>

class DeviceInit {
public:
    // Never replaces an existing database. Always returns 0.
    static int init();

    static const std::string& getResDBName() { return sm_resDB; }
    static const std::string& getDeviceInfoName() { return sm_deviceInfo; }
    // Where downloaded pictures go, relative to the writable folder.
    static const std::string& getWriteFolder() { return sm_writeFolder; }

private:
    static inline const std::string sm_resDB = "res.db";
    static inline const std::string sm_deviceInfo = "deviceInfo.db";
    static inline const std::string sm_writeFolder = "resUpdate/";
};
