// The wall clock. Tests and the driver can set it, after which it moves only when they advance it.
#pragma once

#include <cstdint>
#include <ctime>

namespace stage {

class Clock {
public:
    // Time since the Unix epoch.
    static int64_t nowSeconds();
    static int64_t nowMilliseconds();
    static int64_t nowMicroseconds();

    // Calendar fields in the local time zone.
    static std::tm localTime();
    static std::tm localTime(int64_t seconds);

    // Stops the clock at a time since the epoch.
    static void set(int64_t seconds);
    // Moves the clock on, stopping it first if it still follows the system's.
    static void advance(double seconds);
    // Follows the system's clock again.
    static void reset();
    static bool isSet();
};

}  // namespace stage
