// Where files live (the read-only package, the writable folder, a private folder for secrets) and whole-file
// reads and writes. The folders are set once, before any other thread starts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace stage {

class Files {
public:
    enum class Access { Normal, OwnerOnly };

    // The three folders are absolute and end with '/'; until they are set, the package is where the build puts
    // it (../../package from the program) and the other two are empty.
    static const std::string& packageFolder();
    static const std::string& writableFolder();
    // Holds the secure storage's key. It must not lie in the writable folder.
    static const std::string& privateFolder();

    static void setPackageFolder(const std::string& folder);
    // Creates the folder when it is missing.
    static void setWritableFolder(const std::string& folder);
    static void setPrivateFolder(const std::string& folder);
    // Gives the writable and private folders, where still unset, the user's XDG data and state folders.
    static void useUserFolders(const std::string& programName);

    // An absolute path stays as it is and any other is taken from the package; empty when no file is there.
    static std::string fullPath(const std::string& path);
    // For files that a download may replace: the name in the writable folder, then in the package, then its
    // base name in the writable folder. Empty when there is none.
    static std::string findUpdatable(const std::string& name);
    static bool exists(const std::string& path);
    // Whether a name from outside stays below the folder it is appended to.
    static bool isSafeName(std::string_view name);

    // The whole file, found as by fullPath.
    static std::optional<std::string> read(const std::string& path);
    // Replaces the file in one step, so that a crash leaves the old bytes or the new. Creates missing folders.
    static bool write(const std::string& fullPath, std::string_view bytes, Access access = Access::Normal);
    static bool append(const std::string& fullPath, std::string_view bytes);
    static bool remove(const std::string& fullPath);
};

}  // namespace stage
