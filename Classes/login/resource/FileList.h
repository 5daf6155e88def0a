// The resource server's list of the files on the package host.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FileList {
    // The server's switch for downloads.
    bool isEnabled = false;
    // One version stands for all the files.
    uint32_t version = 0;
    std::vector<std::string> names;
};
