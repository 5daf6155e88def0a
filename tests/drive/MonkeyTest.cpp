// The monkey's seed, as the command line takes it.
#include <regex>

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

}  // namespace
