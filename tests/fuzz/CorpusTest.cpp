/*
 * Replays each target's corpus folder through a single target object, so an input also meets
 * whatever state the inputs before it left behind.
 */
#include <gtest/gtest.h>

#include "tests/fuzz/Targets.h"

namespace {

constexpr size_t kCuts = 3;

TEST(FuzzCorpus, EverySeedAndFindingIsSurvivedWholeAndCutShort) {
    for (const auto& [name, make] : fuzz::targets()) {
        const auto target = make();
        int inputs = 0;
        for (const auto& file : std::filesystem::directory_iterator(HEROHALL_FUZZ_CORPUS "/" + name)) {
            const std::string input = stage::Files::read(file.path()).value();
            // Whole first, then shorter: a 10-byte input is fed as 10, 6 and 3 bytes.
            for (size_t part = kCuts; part > 0; --part) target->feed(input.substr(0, input.size() * part / kCuts));
            ++inputs;
        }
        EXPECT_GT(inputs, 0) << name;
    }
}

}  // namespace
