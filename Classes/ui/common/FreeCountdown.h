// The clock of a countdown to a free use: the seconds that the server gave, counted on the time since boot from the
// making. That goes on while no frame is drawn, so that what came due in the background is due at once, and setting
// the device's clock does not move it.
#pragma once

#include <cstdint>

class FreeCountdown {
public:
    // Neither end comes before the server's moment, since the server counts whole seconds from before its answer
    // left. The altar's end asks the server for its timers again and puts the count of free summons in the time's
    // place, so it comes with the second, and one told 0 seconds is free at once. The wheel's end only swaps its time
    // for "本次免费", and lets the player see 00:00 first: the second itself still counts, and one told 0 seconds
    // shows 00:00 for a frame.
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
