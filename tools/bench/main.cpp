/*
 * Runs the chosen benchmarks one after another and prints their readings together at the end. The
 * launch and server runs have measuring functions of their own; the others play a script with a
 * meter attached. All runs share one readings file in a temporary folder, which is removed after
 * printing. A failed run makes the exit status a failure but does not stop the runs after it.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "tools/bench/FirstFrame.h"
#include "tools/bench/Meter.h"
#include "tools/bench/Readings.h"
#include "tools/bench/ServerLoad.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Playthrough.h"

namespace {

const std::string kLaunch = "launch";
const std::string kTour = "tour";
const std::string kServer = "server";
const std::vector<std::string> kRuns = {kLaunch, "hall", "battle", kTour, "growth", kServer};

// "times N FILE" stands for the file's steps, N times over.
std::vector<drive::Step> readRun(const std::filesystem::path& script) {
    std::vector<drive::Step> steps;
    for (const drive::Step& step : drive::readScript(script)) {
        if (step.verb() != "times") {
            steps.push_back(step);
            continue;
        }
        drive::Arguments arguments(step);
        const int times = static_cast<int>(arguments.takeNumber());
        // The path is relative to the script that names it. This file is read without expansion,
        // so a "times" step inside it would be passed on as it stands. With "times 3 FILE" and
        // four steps in the file, twelve steps are added.
        const auto body = drive::readScript(script.parent_path() / arguments.take().text);
        for (int i = 0; i < times; ++i) steps.insert(steps.end(), body.begin(), body.end());
    }
    return steps;
}

// The handler covers the whole body: a drive failure is reported under the run's name and ends
// only that run. Other exceptions pass through to the caller.
bool measure(const std::string& run, const bench::Readings& readings, const std::string& scratchFolder) try {
    std::fprintf(stderr, "%s\n", run.c_str());
    if (run == kLaunch) {
        bench::measureFirstFrame(readings, scratchFolder);
        return true;
    }
    if (run == kServer) {
        bench::measureServer(readings, scratchFolder + "server/");
        return true;
    }
    bench::Meter meter(readings, run == kTour);
    const auto steps = readRun(HEROHALL_SOURCE_DIR "/tools/bench/scripts/" + run + ".play");
    return drive::Playthrough({.shotFolder = HEROHALL_SOURCE_DIR "/build/shots/bench-" + run, .gauge = &meter})
        .run(steps);
} catch (const drive::Failure& failure) {
    std::fprintf(stderr, "%s: %s\n", run.c_str(), failure.what());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Names given on the command line replace this full list.
    std::vector<std::string> runs = kRuns;
    std::string firstFrameFolder;

    CLI::App commandLine("Measures Hero Hall's and its local server's speed and memory; see docs/performance.md.");
    commandLine.add_option("runs", runs, "Only these runs")->check(CLI::IsMember(kRuns));
    // An empty group keeps the option out of the help text.
    commandLine.add_option(bench::kFirstFrameOption, firstFrameFolder)->group("");
    CLI11_PARSE(commandLine, argc, argv);

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("TZ", "UTC", 1);
    // Writing to a connection the other side has closed then returns an error instead of ending
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
    if (!firstFrameFolder.empty()) bench::showFirstFrame(firstFrameFolder);

    std::string scratchFolder = std::filesystem::temp_directory_path() / "herohall-bench-XXXXXX";
    // mkdtemp replaces the X's in the string itself, so the name is final only after this call.
    if (!mkdtemp(scratchFolder.data())) {
        std::perror("cannot make a temporary folder");
        return EXIT_FAILURE;
    }
    scratchFolder += '/';

    const bench::Readings readings(scratchFolder + "readings");
    bool complete = true;
    // measure() stands left of the && so that it still runs after an earlier failure.
    for (const std::string& run : runs) complete = measure(run, readings, scratchFolder) && complete;
    readings.print();
    std::filesystem::remove_all(scratchFolder);
    return complete ? EXIT_SUCCESS : EXIT_FAILURE;
}
