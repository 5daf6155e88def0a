/*
 * Sets the clock by hand and restarts the random cycle before each test, so that every draw can be
 * predicted from the time and its place in the cycle.
 */
#include "io/RZUtil.h"
#include "stage/base/Clock.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <set>

namespace {

constexpr uint32_t kNow = 1'800'000'000;

class Random : public testing::Test {
protected:
    Random() {
        stage::Clock::set(kNow);
        RZUtil::restartRandomCycle();
    }
    ~Random() override { stage::Clock::reset(); }
};

}  // namespace

TEST_F(Random, SeedsEachDrawWithTheTimeAndAFibonacciNumber) {
    // After 75025, the 22nd draw, the cycle goes on with 2 although it started with 3. The product
    // wraps at 32 bits: 1,800,000,000 * 3 becomes 1,105,032,704.
    for (const uint32_t factor : {3,   5,    8,    13,   21,   34,    55,    89,    144,   233,   377, 610,
                                  987, 1597, 2584, 4181, 6765, 10946, 17711, 28657, 46368, 75025, 2,   3}) {
        srand48(kNow * factor);
        const long expected = lrand48();
        EXPECT_EQ(RZUtil::getRandomNum(), expected) << factor;
    }
}

TEST_F(Random, RangesIncludeBothEndsInEitherOrder) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        // Moves the seed on, and adds up to the 300 seconds checked at the end.
        stage::Clock::advance(1);
        seen.insert(RZUtil::getRandomNumIn(2, -1));
        EXPECT_TRUE(RZUtil::isHappenByRate(100));
        EXPECT_FALSE(RZUtil::isHappenByRate(0));
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(RZUtil::getPastTimeS(kNow), 300);
}
