// Days and months in the machine's time zone.
#pragma once

#include <string>

#include "server/player/Player.h"

namespace server {

inline constexpr Time kMinute = 60;
inline constexpr Time kHour = 60 * kMinute;
inline constexpr Time kDay = 24 * kHour;

struct Date {
    explicit Date(Time time);

    // Both grow by one from each to the next.
    int64_t dayNumber = 0;
    int64_t monthNumber = 0;
    // Both count from 1.
    uint32_t month = 0;
    uint32_t dayOfMonth = 0;
    Time secondsToMidnight = 0;
};

std::string formatTime(Time time);
// 0 once the moment has passed.
uint32_t secondsUntil(Time moment, Time now);
// Rounded up, so that 0 means that the moment has come.
uint32_t minutesUntil(Time moment, Time now);

}  // namespace server
