/*
 * Times whole launches from outside: the parent forks, the child replaces itself with this same
 * executable and the first-frame option, and the parent's timing ends once that process has
 * exited. A nonzero exit or a signal becomes a Failure, so a failed launch does not count as a
 * reading.
 */
#include "tools/bench/FirstFrame.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "AppDelegate.h"
#include "stage/app/Director.h"
#include "stage/base/Files.h"
#include "stage/base/Log.h"
#include "tools/bench/BareLoop.h"
#include "tools/bench/Readings.h"
#include "tools/bench/Usage.h"
#include "tools/drive/Failure.h"

namespace bench {

using namespace stage;

namespace {

constexpr int kLaunches = 9;

void launchIn(const std::string& dataFolder) {
    const pid_t game = fork();
    if (game == 0) {
        execl("/proc/self/exe", "herohall-bench", kFirstFrameOption, dataFolder.c_str(), nullptr);
        // Reached only if execl() fails; _exit() keeps the forked copy from running the parent's
        // exit handlers.
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    if (waitpid(game, &status, 0) != game || status != 0)
        throw drive::Failure("the game did not reach its first frame");
}

}  // namespace

void measureFirstFrame(const Readings& readings, const std::string& scratchFolder) {
    std::vector<double> times;
    for (int launch = 0; launch < kLaunches; ++launch) {
        times.push_back(timed([&] { launchIn(format("%slaunch%d/", scratchFolder.c_str(), launch)); }).wall);
    }
    std::ranges::sort(times);
    // Nine sorted times have their middle at index 4.
    readings.add("first_frame_ms", times[kLaunches / 2],
                 format("median of %d launches, from %.0f to %.0f", kLaunches, times.front(), times.back()));
}

void showFirstFrame(const std::string& dataFolder) {
    setLogSink([](const std::string&) {});
    Files::setWritableFolder(dataFolder + "game");
    Files::setPrivateFolder(dataFolder + "private");
    AppDelegate game;
    if (!game.launch({DisplayMode::Offscreen})) _exit(EXIT_FAILURE);
    Director* director = Director::getInstance();
    director->step(Director::kFrameTime, true);
    if (!director->getWindow()) _exit(EXIT_FAILURE);
    awaitRasteriser();
    // Skips the destructors of game and of statics, so that teardown adds nothing to the time the
    // parent measures.
    _exit(EXIT_SUCCESS);
}

}  // namespace bench
