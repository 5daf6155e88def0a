#include "server/rules/Calendar.h"

#include "stage/base/Clock.h"
#include "stage/base/Log.h"

namespace server {

Date::Date(Time time) {
    constexpr int kMonthsInYear = 12;
    // The offset is taken at the moment itself, so a change of summer time moves the turn with the clock.
    const Time gameTime = time - kDayTurn;
    std::tm local = stage::Clock::localTime(gameTime);
    Time localSeconds = gameTime + local.tm_gmtoff;
    dayNumber = localSeconds / kDay;
    monthNumber = int64_t{local.tm_year} * kMonthsInYear + local.tm_mon;
    month = local.tm_mon + 1;
    dayOfMonth = local.tm_mday;
    secondsToNextDay = kDay - localSeconds % kDay;
}

std::string formatTime(Time time) {
    std::tm local = stage::Clock::localTime(time);
    return stage::format("%d-%02d-%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min);
}

uint32_t secondsUntil(Time moment, Time now) {
    return static_cast<uint32_t>(std::clamp<Time>(moment - now, 0, INT32_MAX));
}

uint32_t minutesUntil(Time moment, Time now) {
    return static_cast<uint32_t>((secondsUntil(moment, now) + kMinute - 1) / kMinute);
}

}  // namespace server
