// Says where a file lies: in the package that ships with the game, or in the folder the game writes to.
#pragma once

#include <string>

class RZFileLocation {
public:
    RZFileLocation() = delete;

    static std::string getWriteablePath(const std::string& name);
    // Looks in the package (searchPaths true) or in the writable folder (false).
    static bool isFileExist(const std::string& path, bool searchPaths);
    // The full path of a picture, where a download comes before the shipped file; empty when there is none.
    static std::string findPicture(const std::string& name);
};
