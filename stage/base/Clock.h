// The device's two clocks: the wall clock, which tells the date and which the user may set on or back, and the clock
// since boot, which only measures time passing, sleep included, and which no setting moves. Tests and the driver can
// set them, after which they move only when advanced.
#pragma once

#include <cstdint>
#include <ctime>

namespace stage {

class Clock {
public:
    static constexpr int64_t kMillisecondsPerSecond = 1'000;

    // Time since the Unix epoch.
    static int64_t nowSeconds();
    static int64_t nowMilliseconds();
    static int64_t nowMicroseconds();
    // Time since the device booted, for how long something takes or when it is due.
    static int64_t sinceBootSeconds();
    static int64_t sinceBootMilliseconds();

    // Calendar fields in the local time zone.
    static std::tm localTime(int64_t seconds);

    // Stops both clocks: the wall clock at a time since the epoch, the clock since boot at a time since boot. A fixed
    // start for both makes what follows them the same on every run.
    static constexpr int64_t kSetSinceBoot = 100'000;
    static void set(int64_t seconds, int64_t sinceBootSeconds = kSetSinceBoot);
    static void setMilliseconds(int64_t milliseconds, int64_t sinceBootMilliseconds);
    // Lets time pass: moves both clocks on, stopping them first if they still follow the system's.
    static void advance(double seconds);
    // Sets the wall clock on or back, as a user who changes the device's time; time since boot stays.
    static void shift(double seconds);
    // Both go on at the pace of the system's clocks from where they stand.
    static void run();
    // Both follow the system's clocks again.
    static void reset();
    static bool isSet();
};

}  // namespace stage
