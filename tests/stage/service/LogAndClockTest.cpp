/*
 * Checks that a replaced log sink gets whole messages and that the clock keeps two readings, wall
 * time and time since boot, which a test can fix and move by hand. The sink and the clock are
 * shared by the whole process, so each test puts back the earlier sink or resets the clock, and a
 * setting left behind would reach the tests that follow.
 */
#include "stage/base/Clock.h"
#include "stage/base/Log.h"

#include <gtest/gtest.h>

using namespace stage;

TEST(Log, SendsWholeLinesOfAnyLengthToTheSink) {
    std::vector<std::string> lines;
    const LogSink previous = setLogSink([&](const std::string& line) { lines.push_back(line); });
    // Long enough to show whether a fixed-size buffer cuts or splits a message.
    const std::string longText(5000, 'x');
    log("%d, %s\n", 7, "英雄");
    log("%s", longText.c_str());
    setLogSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"7, 英雄", longText}));
}

TEST(Clock, MovesOnlyWhenAdvancedOnceSet) {
    Clock::set(1000);
    Clock::advance(1.5);
    // 1000 plus 1.5 seconds is 1,001,500 milliseconds, and the reading in seconds drops the half.
    EXPECT_EQ(Clock::nowSeconds(), 1001);
    EXPECT_EQ(Clock::nowMilliseconds(), 1'001'500);
    Clock::reset();
    EXPECT_NEAR(Clock::nowSeconds(), std::time(nullptr), 5);
}

TEST(Clock, TimeSinceBootPassesAsTimeDoesAndNotAsTheWallClockIsSet) {
    Clock::set(1000);
    const int64_t boot = Clock::sinceBootSeconds();
    Clock::advance(60);
    EXPECT_EQ(Clock::nowSeconds(), 1060);
    EXPECT_EQ(Clock::sinceBootSeconds(), boot + 60);
    // Puts the wall clock back a day, to a negative time, while the time since boot stays at boot
    // + 60.
    Clock::shift(-86400);
    EXPECT_EQ(Clock::nowSeconds(), 1060 - 86400);
    EXPECT_EQ(Clock::sinceBootSeconds(), boot + 60);
    Clock::advance(0.25);
    EXPECT_EQ(Clock::sinceBootMilliseconds(), (boot + 60) * 1000 + 250);
    Clock::reset();
    EXPECT_FALSE(Clock::isSet());
}

TEST(Clock, RunsOnFromWhereItWasSet) {
    Clock::set(5000, 300);
    Clock::run();
    EXPECT_FALSE(Clock::isSet());
    EXPECT_NEAR(Clock::nowSeconds(), 5000, 5);
    EXPECT_NEAR(Clock::sinceBootSeconds(), 300, 5);
    Clock::reset();
    EXPECT_NEAR(Clock::nowSeconds(), std::time(nullptr), 5);
}

// A run that sets the clocks plays the same however long the machine has been up.
TEST(Clock, SettingStartsBothClocksAtFixedTimes) {
    Clock::reset();
    Clock::set(5000);
    EXPECT_EQ(Clock::sinceBootSeconds(), Clock::kSetSinceBoot);
    Clock::set(6000, 777);
    EXPECT_EQ(Clock::nowSeconds(), 6000);
    EXPECT_EQ(Clock::sinceBootMilliseconds(), 777'000);
    Clock::setMilliseconds(6'000'250, 777'125);
    EXPECT_EQ(Clock::nowMilliseconds(), 6'000'250);
    EXPECT_EQ(Clock::sinceBootMilliseconds(), 777'125);
    Clock::reset();
}
