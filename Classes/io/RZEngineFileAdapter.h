// The file adapter over the stage's package and writable folders.
#pragma once

#include "io/RZIOAdapter.h"

class RZEngineFileAdapter final : public RZIOAdapter {
public:
    static RZEngineFileAdapter* getInstance();

    std::string getFullPath(const std::string& path, bool inWritable) override;
    std::string getWriteablePath() override;
    std::vector<uint8_t> readFile(const std::string& fullPath) override;

private:
    static RZEngineFileAdapter sm_instance;
};
