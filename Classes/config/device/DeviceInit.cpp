#include "config/device/DeviceInit.h"

#include "stage/base/Files.h"
#include "stage/base/Log.h"

using stage::Files;

int DeviceInit::init() {
    const std::string target = Files::writableFolder() + sm_resDB;
    if (Files::exists(target)) return 0;

    const std::optional<std::string> shipped = Files::read("InitFile/" + sm_resDB);
    if (!shipped || shipped->empty()) return 0;

    // The file appears whole or not at all, so an interrupted copy is made again on the next start.
    if (!Files::write(target, *shipped)) stage::log("Cannot copy the configuration database to %s", target.c_str());
    return 0;
}
