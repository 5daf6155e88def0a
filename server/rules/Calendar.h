// Days and months in the machine's time zone. The game's day turns at 4 a.m., as the activity bar tells the player,
// so every daily renewal and the sign-in calendar follow that hour rather than midnight.
#pragma once

#include <string>

#include "server/player/Player.h"

namespace server {

inline constexpr Time kMinute = 60;
inline constexpr Time kHour = 60 * kMinute;
inline constexpr Time kDay = 24 * kHour;
inline constexpr Time kDayTurn = 4 * kHour;

struct Date {
    explicit Date(Time time);

    // Both grow by one from each to the next.
    int64_t dayNumber = 0;
    int64_t monthNumber = 0;
    // Both count from 1; the hours before the day turns belong to the day before.
    uint32_t month = 0;
    uint32_t dayOfMonth = 0;
    Time secondsToNextDay = 0;
};

std::string formatTime(Time time);
// 0 once the moment has passed.
uint32_t secondsUntil(Time moment, Time now);
// Rounded up, so that 0 means that the moment has come.
uint32_t minutesUntil(Time moment, Time now);

}  // namespace server
