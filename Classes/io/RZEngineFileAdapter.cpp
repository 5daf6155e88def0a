#include "io/RZEngineFileAdapter.h"

#include "stage/base/Files.h"

RZEngineFileAdapter RZEngineFileAdapter::sm_instance;

RZEngineFileAdapter* RZEngineFileAdapter::getInstance() {
    return &sm_instance;
}

std::string RZEngineFileAdapter::getFullPath(const std::string& path, bool inWritable) {
    if (!inWritable) return stage::Files::fullPath(path);
    const std::string folder = getWriteablePath();
    return folder.empty() ? folder : folder + path;
}

std::string RZEngineFileAdapter::getWriteablePath() {
    return stage::Files::writableFolder();
}

std::vector<uint8_t> RZEngineFileAdapter::readFile(const std::string& fullPath) {
    const auto bytes = stage::Files::read(fullPath);
    if (!bytes) return {};
    const auto* first = reinterpret_cast<const uint8_t*>(bytes->data());
    return {first, first + bytes->size()};
}
