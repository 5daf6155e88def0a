// Tells the file reader and writer where files live.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class RZIOAdapter {
public:
    // Empty when the path cannot be formed.
    virtual std::string getFullPath(const std::string& path, bool inWritable) = 0;
    // Ends with a path separator.
    virtual std::string getWriteablePath() = 0;
    // The whole file; empty when it is missing.
    virtual std::vector<uint8_t> readFile(const std::string& fullPath) = 0;

protected:
    ~RZIOAdapter() = default;
};
