/*
 * Turns the command line into launch settings, checks what the game needs, and hands control to
 * AppDelegate. Options land either in the shared LaunchSettings or in locals that are checked here
 * first. Each failed check prints one line to stderr and ends the process with a failure code
 * before an AppDelegate is made. The folders are set before they are probed, because the probes
 * ask Files for the folder in use.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "AppDelegate.h"
#include "config/device/DeviceInit.h"
#include "config/device/LaunchSettings.h"
#include "stage/base/Files.h"
#include "stage/base/Log.h"

namespace {

using stage::Files;

constexpr float kSmallestSide = 160;
constexpr float kLargestSide = 8192;

int refuse(const std::string& why) {
    std::fprintf(stderr, "herohall: %s\n", why.c_str());
    return EXIT_FAILURE;
}

bool parseSize(const std::string& text, stage::Size& size) {
    // `rest` catches anything after the height: 720x1280 converts two fields and passes, while
    // 720x1280px converts three and is refused. `size` may be overwritten even when the answer is
    // false.
    char rest = 0;
    return std::sscanf(text.c_str(), "%fx%f%c", &size.width, &size.height, &rest) == 2 &&
           std::min(size.width, size.height) >= kSmallestSide && std::max(size.width, size.height) <= kLargestSide;
}

}  // namespace

int main(int argc, char** argv) {
    LaunchSettings& settings = LaunchSettings::current();
    std::string size = "720x1280";
    std::string dataDir;
    std::string packageDir;

    CLI::App options("Hero Hall, a card-based hero-collecting game.", "herohall");
    // The last of a repeated option wins, so that the player's own override run.sh's.
    options.option_defaults()->always_capture_default()->take_last();
    options.add_option("--account", settings.account, "Who to play as; by default, this device's own player");
    options.add_option("--login-url", settings.loginUrl, "Address of the login server");
    options.add_option("--package-host", settings.packageHost, "Host and port of downloadable pictures");
    options.add_option("--data-dir", dataDir, "Folder for settings and downloads; by default in the XDG data folder");
    options.add_option("--package-dir", packageDir, "Folder of the game's pictures, sounds and tables");
    options.add_option("--fallback-device-id", settings.fallbackDeviceId, "Device id for when none can be kept");
    options.add_option("--size", size, "Size of the screen in points");
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help as a ParseError too, with exit code 0; exit() then prints the help
        // and returns that 0.
        if (error.get_exit_code() == 0) return options.exit(error);
        return refuse(std::string(error.what()) + "; see --help");
    }

    stage::WindowOptions window{.title = AppDelegate::kViewName};
    if (!parseSize(size, window.size)) return refuse("--size takes a width and a height, such as 720x1280");
    if (!settings.loginUrl.ends_with('/')) settings.loginUrl += '/';

    if (!packageDir.empty()) Files::setPackageFolder(packageDir);
    // A single file is probed to tell whether the folder holds a package.
    if (!Files::exists("InitFile/" + DeviceInit::getResDBName())) {
        return refuse("there is no package in " + Files::packageFolder() +
                      "; build it with ./run.sh, or give --package-dir");
    }
    if (!dataDir.empty()) Files::setWritableFolder(dataDir);
    Files::useUserFolders("herohall");
    // Creating a file in a folder takes both write and search permission. A folder that does not
    // exist fails here too.
    if (access(Files::writableFolder().c_str(), W_OK | X_OK) != 0) {
        return refuse("cannot write to " + Files::writableFolder() + "; choose another folder with --data-dir");
    }

    return AppDelegate().run(window);
}
