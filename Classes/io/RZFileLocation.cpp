#include "io/RZFileLocation.h"

#include "io/RZEngineFileAdapter.h"
#include "stage/base/Files.h"

std::string RZFileLocation::getWriteablePath(const std::string& name) {
    return stage::Files::writableFolder() + name;
}

bool RZFileLocation::isFileExist(const std::string& path, bool searchPaths) {
    const std::string fullPath = RZEngineFileAdapter::getInstance()->getFullPath(path, !searchPaths);
    return !fullPath.empty() && stage::Files::exists(fullPath);
}

std::string RZFileLocation::findPicture(const std::string& name) {
    return stage::Files::findUpdatable(name);
}
