/*
 * Reads the command line, gathers the steps to play and runs them in one Playthrough. The steps
 * come from the script, from a random play made into a step, or from both. The outcome becomes the
 * exit status, so that a calling shell can tell a pass from a failure.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "AppDelegate.h"
#include "stage/base/Log.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Playthrough.h"

int main(int argc, char** argv) {
    drive::PlaythroughOptions options{.shotFolder = "build/shots"};
    std::string script;
    bool inWindow = false;
    uint32_t monkeyFrames = 0;
    uint32_t seed = 1;

    CLI::App commandLine("Plays Hero Hall by script against a local server of its own; see docs/testing.md.");
    commandLine.add_option("script", script, "The playthrough");
    commandLine.add_option("--monkey", monkeyFrames,
                           "Play this many frames at random, after the script if there is one");
    commandLine.add_option("--seed", seed, "Which random play")->capture_default_str();
    commandLine.add_option("--shots", options.shotFolder, "Where screenshots go")->capture_default_str();
    commandLine.add_option("--account", options.account, "Who to play as, unless the script says");
    commandLine.add_flag("--window", inWindow, "Play in a window, and hand the game over at the script's end");
    commandLine.add_flag("-v,--verbose", options.verbose, "Print each step and the game's log");
    CLI11_PARSE(commandLine, argc, argv);

    if (script.empty() && monkeyFrames == 0) return commandLine.exit(CLI::RequiredError("A script or --monkey"));
    const std::string name = script.empty() ? "monkey" : script;
    // The server's pushes need an account to name.
    if (monkeyFrames > 0 && options.account.empty()) options.account = "monkey";

    if (inWindow) {
        options.window = {.title = AppDelegate::kViewName};
    } else {
        // This has to be set before SDL starts its video, since it picks the driver then.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    // Local times then come out the same on every machine.
    setenv("TZ", "UTC", 1);
    // Writing to a connection that the other end has closed then returns an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Output to a pipe or file would otherwise be held back in blocks, and lost if the process is
    // killed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    try {
        auto steps = script.empty() ? std::vector<drive::Step>() : drive::readScript(script);
        // The random play goes last, as a step like any other: 600 frames with the default seed
        // read "monkey 600 1".
        if (monkeyFrames > 0)
            steps.push_back(drive::parseStep("--monkey", stage::format("monkey %u %u", monkeyFrames, seed)));
        const bool passed = drive::Playthrough(options).run(steps);
        if (passed) std::printf("%s: passed\n", name.c_str());
        return passed ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const drive::Failure& failure) {
        std::printf("%s: %s\n", name.c_str(), failure.what());
        return EXIT_FAILURE;
    }
}
