// What the player's state keeps of a section that a won battle's or a sweep's end changes once the server carries it
// out, read before the end goes. When its answer is lost or refused, the state fetched again is read the same way, and
// the two tell whether the server holds the end.
#pragma once

#include <cstdint>

struct SectionRecord {
    uint32_t stars = 0;
    uint32_t triesLeft = 0;  // of an expert or activity section, today
    uint32_t freeSweepsLeft = 0;
    // The day's free sweeps may grow with the VIP level that the sweep itself raises, so their use is kept apart.
    uint32_t freeSweepsUsed = 0;
    // The server's day of the state read, as its sign-in list names it (`GameControl::noteServerDay`); 0 when
    // unknown. A day's turn gives the tries and the free sweeps back.
    int64_t serverDay = 0;
};
