// The monkey's seed, as the command line takes it.
#include <future>
#include <regex>
#include <set>

#include "tests/drive/DriverRun.h"

namespace {

std::string digestOf(const DriverRun& run) {
    std::smatch found;
    return std::regex_search(run.output, found, std::regex("digest ([0-9a-f]+)")) ? found[1].str() : "";
}

// Seeds that a float cannot tell apart, and the largest.
TEST(MonkeySeed, TakesTheWholeRangeAndPlaysEachSeedOfItsOwn) {
    TempFolders folders;
    const auto monkey = [&](const std::string& seed) {
        const DriverRun run = drive("--monkey 240 --seed " + seed + " --shots " + folders.path("shots"));
        EXPECT_EQ(run.status, EXIT_SUCCESS) << run.output;
        return digestOf(run);
    };
    const std::string first = monkey("16777216");
    EXPECT_NE(first, "");
    EXPECT_NE(monkey("16777217"), first);
    EXPECT_EQ(monkey("16777216"), first);
    EXPECT_NE(monkey("4294967295"), "");
}

// The driver sets the time since boot as it sets the wall clock, so the frame on which the day turns is the same
// whenever in its second a run starts, and runs side by side play one game.
TEST(MonkeySeed, PlaysOneGameWhenTheDayTurnsInsideIt) {
    TempFolders folders;
    // Noon, so 57590 s is ten seconds before the day turns at 4:00.
    const std::string script =
        writeScript(folders, {"account veteran", "advance 57590", "include login.steps", "wait @HallLayer"});
    constexpr int kRuns = 6;
    std::vector<std::future<DriverRun>> runs;
    for (int i = 0; i < kRuns; ++i) {
        const std::string shots = folders.path("shots" + std::to_string(i));
        runs.push_back(std::async(std::launch::async,
                                  [=] { return drive(script + " --monkey 9000 --seed 13 --shots " + shots); }));
    }
    std::set<std::string> digests;
    for (auto& run : runs) {
        const DriverRun done = run.get();
        EXPECT_EQ(done.status, EXIT_SUCCESS) << done.output;
        EXPECT_NE(digestOf(done), "");
        digests.insert(digestOf(done));
    }
    EXPECT_EQ(digests.size(), 1u);
}

}  // namespace
