/*
 * Each clock is read in one of two ways: from a stored value while it is stopped, or from the
 * system's clock plus an offset while it runs. A reserved number in the stored value tells which,
 * and readings in seconds or milliseconds are cut from the one in microseconds. Advancing or
 * shifting stops both clocks first, and running turns the stored values back into offsets.
 */
#include "stage/base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>

namespace stage {
namespace {

constexpr int64_t kMicrosecondsPerSecond = 1'000'000;
constexpr int64_t kMicrosecondsPerMillisecond = 1'000;
constexpr int64_t kNanosecondsPerMicrosecond = 1'000;
// The lowest 64-bit value marks a running clock, which leaves 0 and ordinary negative times free
// to be set.
constexpr int64_t kFollowsSystem = std::numeric_limits<int64_t>::min();

std::atomic<int64_t> setMicroseconds{kFollowsSystem};
std::atomic<int64_t> setBootMicroseconds{kFollowsSystem};
// Added to the system's readings while the clocks follow them.
std::atomic<int64_t> wallOffset{0};
std::atomic<int64_t> bootOffset{0};

int64_t systemMicroseconds() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

int64_t systemBootMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * kMicrosecondsPerSecond + now.tv_nsec / kNanosecondsPerMicrosecond;
}

int64_t bootMicroseconds() {
    // Loaded once, so that the value tested is the value returned even if another thread changes
    // it in between.
    if (const int64_t now = setBootMicroseconds; now != kFollowsSystem) return now;
    return systemBootMicroseconds() + bootOffset;
}

int64_t toMicroseconds(double seconds) {
    // Rounded, not cut, so that a product just below a whole number does not lose a microsecond.
    return std::llround(seconds * kMicrosecondsPerSecond);
}

// Both clocks stop together, so that time passes on neither but by advancing.
void stop() {
    // A running clock freezes at its present reading, and a stopped one gets its own value back.
    setMicroseconds = Clock::nowMicroseconds();
    setBootMicroseconds = bootMicroseconds();
}

}  // namespace

int64_t Clock::nowSeconds() {
    return nowMicroseconds() / kMicrosecondsPerSecond;
}

int64_t Clock::nowMilliseconds() {
    return nowMicroseconds() / kMicrosecondsPerMillisecond;
}

int64_t Clock::nowMicroseconds() {
    if (const int64_t now = setMicroseconds; now != kFollowsSystem) return now;
    return systemMicroseconds() + wallOffset;
}

int64_t Clock::sinceBootSeconds() {
    return bootMicroseconds() / kMicrosecondsPerSecond;
}

int64_t Clock::sinceBootMilliseconds() {
    return bootMicroseconds() / kMicrosecondsPerMillisecond;
}

std::tm Clock::localTime(int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm fields{};
    localtime_r(&time, &fields);
    return fields;
}

void Clock::set(int64_t seconds, int64_t sinceBootSeconds) {
    setMilliseconds(seconds * kMillisecondsPerSecond, sinceBootSeconds * kMillisecondsPerSecond);
}

void Clock::setMilliseconds(int64_t milliseconds, int64_t sinceBootMilliseconds) {
    setMicroseconds = milliseconds * kMicrosecondsPerMillisecond;
    setBootMicroseconds = sinceBootMilliseconds * kMicrosecondsPerMillisecond;
}

void Clock::advance(double seconds) {
    stop();
    const int64_t passed = toMicroseconds(seconds);
    setMicroseconds += passed;
    setBootMicroseconds += passed;
}

void Clock::shift(double seconds) {
    stop();
    // With the wall clock at 1000 s and boot at 100 s, a shift by -60 gives 940 and 100.
    setMicroseconds += toMicroseconds(seconds);
}

void Clock::run() {
    // Both offsets are taken before the stored values are cleared, since the readings come from
    // those. A clock stopped at 1000 s while the system says 5000 s gets an offset of -4000 s.
    wallOffset = nowMicroseconds() - systemMicroseconds();
    bootOffset = bootMicroseconds() - systemBootMicroseconds();
    setMicroseconds = kFollowsSystem;
    setBootMicroseconds = kFollowsSystem;
}

void Clock::reset() {
    setMicroseconds = kFollowsSystem;
    setBootMicroseconds = kFollowsSystem;
    wallOffset = 0;
    bootOffset = 0;
}

bool Clock::isSet() {
    // Whatever stops or frees one clock does the same to the other, so testing one is enough.
    return setMicroseconds != kFollowsSystem;
}

}  // namespace stage
