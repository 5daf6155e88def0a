#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "AppDelegate.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Playthrough.h"

int main(int argc, char** argv) {
    drive::PlaythroughOptions options{.shotFolder = "build/shots"};
    std::string script;
    bool inWindow = false;

    CLI::App commandLine("Plays Hero Hall by script against a local server of its own; see docs/testing.md.");
    commandLine.add_option("script", script, "The playthrough")->required();
    commandLine.add_option("--shots", options.shotFolder, "Where screenshots go")->capture_default_str();
    commandLine.add_option("--account", options.account, "Who to play as, unless the script says");
    commandLine.add_flag("--window", inWindow, "Play in a window, and hand the game over at the script's end");
    commandLine.add_flag("-v,--verbose", options.verbose, "Print each step and the game's log");
    CLI11_PARSE(commandLine, argc, argv);

    if (inWindow) {
        options.window = {.title = AppDelegate::kViewName};
    } else {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    setenv("TZ", "UTC", 1);
    std::signal(SIGPIPE, SIG_IGN);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    try {
        const bool passed = drive::Playthrough(options).run(drive::readScript(script));
        if (passed) std::printf("%s: passed\n", script.c_str());
        return passed ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const drive::Failure& failure) {
        std::printf("%s: %s\n", script.c_str(), failure.what());
        return EXIT_FAILURE;
    }
}
