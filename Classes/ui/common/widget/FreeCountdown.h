// The clock of a countdown to a free use: the seconds that the server gave, counted on the time since boot from the
// making. That goes on while no frame is drawn, so that what came due in the background is due at once, and setting
// the device's clock does not move it.
#pragma once

#include <cstdint>

class FreeCountdown {
public:
    // The two screens end apart on purpose. The wheel shows 00:00 when its second comes and turns free only once
    // that second has passed, so one told 0 seconds shows 00:00 first. The altar drops its figure for the count of
    // free summons as the second comes, so a summon is free on it, and one told 0 seconds is free at once.
    enum class Ends { kOnTheSecond, kPastTheSecond };

    FreeCountdown() = default;
    FreeCountdown(uint32_t seconds, Ends ends);

    // Seconds, with their fraction. A frame reads it once, so that its figure and its end agree.
    double getCounted() const;
    bool isOverAfter(double counted) const;
    bool isOver() const { return isOverAfter(getCounted()); }
    // Whole seconds, never fewer than 0.
    uint32_t getLeftAfter(double counted) const;

private:
    uint32_t m_totalSeconds = 0;
    Ends m_ends = Ends::kOnTheSecond;
    int64_t m_madeAtMs = 0;
};
