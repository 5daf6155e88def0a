/*
 * Keeps three root folders as strings that end in a slash, so that paths are made by plain
 * joining, and works on files through POSIX descriptors. Reads and lookups accept regular files
 * only, and a path that leads to anything else becomes an empty string. Writes, appends and
 * removals take their path as given, without adding a root. A write fills a draft beside its
 * target and then renames it over the target.
 */
#include "stage/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace stage {
namespace {

constexpr mode_t kNormalMode = 0644;
constexpr mode_t kOwnerOnlyMode = 0600;
// The Xs that mkostemp fills with letters and digits.
constexpr std::string_view kDraftSuffix = ".XXXXXX";

std::string asFolder(const std::string& folder) {
    // Empty has to stay empty, because useUserFolders and findUpdatable take it to mean unset.
    if (folder.empty()) return {};
    std::error_code error;
    std::string path = fs::absolute(folder, error).lexically_normal().string();
    if (!path.ends_with('/')) path += '/';
    return path;
}

std::string builtPackageFolder() {
    std::error_code error;
    // A program at /game/build/bin/play gives /game/build/bin/../../package, which asFolder
    // shortens to /game/package/.
    return asFolder((fs::read_symlink("/proc/self/exe", error).parent_path() / "../../package").string());
}

std::string packageRoot = builtPackageFolder();
std::string writableRoot;
std::string privateRoot;

std::string userFolder(const char* variable, const char* belowHome) {
    // The XDG rules ignore relative paths, so a value without a leading slash counts as unset.
    if (const char* folder = std::getenv(variable); folder && *folder == '/') return folder;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + belowHome;
}

bool isFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

void createParentFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
}

bool isDraftOf(std::string_view name, std::string_view target) {
    if (name.size() != target.size() + kDraftSuffix.size() || !name.starts_with(target)) return false;
    const std::string_view suffix = name.substr(target.size());
    const auto isLetterOrDigit = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    return suffix.front() == '.' && std::ranges::all_of(suffix.substr(1), isLetterOrDigit);
}

// A write that is killed before its rename leaves its draft beside the file, so the next write of it clears them.
void removeLeftDrafts(const std::string& fullPath) {
    const fs::path target(fullPath);
    const std::string name = target.filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(target.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        // A separate error, so that a draft that cannot be examined or removed does not end the
        // loop. The status is the entry's own, so a symbolic link is left alone.
        std::error_code ignored;
        const bool isFile = fs::is_regular_file(entry->symlink_status(ignored));
        if (isFile && isDraftOf(entry->path().filename().native(), name)) fs::remove(entry->path(), ignored);
    }
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes, so the rest is offered again; an interrupted
        // call took none.
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::optional<std::string> readAll(int file) {
    struct stat status {};
    if (::fstat(file, &status) != 0) return std::nullopt;
    // The size at the start limits what is read. If the file shrinks meanwhile, the string is cut
    // to what came; bytes added later are left out.
    std::string bytes(static_cast<size_t>(status.st_size), '\0');
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(file, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) break;
        filled += static_cast<size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace

const std::string& Files::packageFolder() {
    return packageRoot;
}

const std::string& Files::writableFolder() {
    return writableRoot;
}

const std::string& Files::privateFolder() {
    return privateRoot;
}

void Files::setPackageFolder(const std::string& folder) {
    packageRoot = asFolder(folder);
}

void Files::setWritableFolder(const std::string& folder) {
    writableRoot = asFolder(folder);
    // The trailing slash makes the folder itself the parent: for /data/game/ that is /data/game.
    createParentFolders(writableRoot);
}

void Files::setPrivateFolder(const std::string& folder) {
    privateRoot = asFolder(folder);
}

void Files::useUserFolders(const std::string& programName) {
    // A folder set earlier wins. With HOME at /home/u and no XDG variable, a program named demo
    // gets /home/u/.local/share/demo/.
    if (writableRoot.empty()) setWritableFolder(userFolder("XDG_DATA_HOME", "/.local/share") + '/' + programName);
    if (privateRoot.empty()) setPrivateFolder(userFolder("XDG_STATE_HOME", "/.local/state") + '/' + programName);
}

std::string Files::fullPath(const std::string& path) {
    std::string full = path.starts_with('/') ? path : packageRoot + path;
    return isFile(full) ? full : std::string();
}

std::string Files::findUpdatable(const std::string& name) {
    if (writableRoot.empty() || name.starts_with('/')) return fullPath(name);
    // Without a slash, npos + 1 wraps to 0 and the whole name is kept; fonts/a.ttf gives a.ttf.
    const std::string baseName = name.substr(name.find_last_of('/') + 1);
    for (const std::string& path : {writableRoot + name, packageRoot + name, writableRoot + baseName}) {
        if (isFile(path)) return path;
    }
    return {};
}

bool Files::exists(const std::string& path) {
    return !fullPath(path).empty();
}

bool Files::isSafeName(std::string_view name) {
    // System calls end a path at a NUL, so a name holding one would reach a different file from
    // the one checked here.
    if (name.empty() || name.starts_with('/') || name.find('\0') != std::string_view::npos) return false;
    // Whole steps are compared, so a..b passes, while a/../b is refused although it would stay
    // inside.
    for (const fs::path& step : fs::path(name)) {
        if (step == "..") return false;
    }
    return true;
}

std::optional<std::string> Files::read(const std::string& path) {
    // For a missing file the path is empty, which open refuses, so the caller gets nullopt as for
    // an unreadable one.
    const int file = ::open(fullPath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::optional<std::string> bytes = readAll(file);
    ::close(file);
    return bytes;
}

bool Files::write(const std::string& fullPath, std::string_view bytes, Access access) {
    createParentFolders(fullPath);
    removeLeftDrafts(fullPath);
    // The draft lies in the target's own folder because rename cannot move a file across file
    // systems.
    std::string draft = fullPath + std::string(kDraftSuffix);
    const int file = ::mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0) return false;

    const mode_t mode = access == Access::OwnerOnly ? kOwnerOnlyMode : kNormalMode;
    // The mode is set before any bytes go in. The data is synced before the rename, or a power cut
    // could leave the new name on incomplete contents.
    const bool written = ::fchmod(file, mode) == 0 && writeAll(file, bytes) && ::fdatasync(file) == 0;
    // Closed whatever happened above, and before the rename, because close can still report a
    // failed write.
    const bool closed = ::close(file) == 0;
    if (written && closed && ::rename(draft.c_str(), fullPath.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

bool Files::append(const std::string& fullPath, std::string_view bytes) {
    createParentFolders(fullPath);
    // O_APPEND moves to the end at each write, and the mode matters only when the file is created.
    const int file = ::open(fullPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kNormalMode);
    if (file < 0) return false;
    const bool written = writeAll(file, bytes);
    // Close comes first in the condition, so that a failed write cannot skip it.
    return ::close(file) == 0 && written;
}

bool Files::remove(const std::string& fullPath) {
    return ::unlink(fullPath.c_str()) == 0;
}

}  // namespace stage
