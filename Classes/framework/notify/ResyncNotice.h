// What a screen is given with kNotifyResynced: why the player's state was fetched again, and which of the requests it
// had sent were never answered, so that no screen guesses from the fetched state whether its own was carried out.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

struct ResyncNotice {
    enum class Cause {
        kRetry,   // the link was lost and entered again
        kNewDay,  // the game's day turned while the player played
    };

    Cause cause = Cause::kRetry;
    // Command codes of the requests in flight when the link went, oldest first. Each may or may not have been carried
    // out; the fetched state holds the outcome either way, so a screen holding something back for one lets it go.
    std::vector<uint32_t> unanswered;

    bool wasUnanswered(uint32_t code) const { return std::ranges::find(unanswered, code) != unanswered.end(); }
};
