// A won battle's end as it was sent, owed to the account that won it until an answer settles it, or until the player
// has been told what came of one refused when it went again. It outlasts the game scene and the run, so that an end
// left for the login instead of a retry is not lost, nor taken by another account.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

struct OwedBattleEnd {
    // The login server's account, in the zone where it played. Two kinds of account may have one name.
    struct Winner {
        std::string loginServer;
        uint32_t zone = 0;
        int accountKind = 0;
        std::string account;

        auto operator<=>(const Winner&) const = default;
    };

    uint32_t battleId = 0;
    uint32_t stars = 0;
    std::vector<uint32_t> dropIds;
    std::vector<uint32_t> dropAmounts;
    // The section won, and what its record held as the end went (its stars, today's tries and the server's day),
    // against which the state fetched after a refusal tells whether the server holds the win. An end stored by an
    // earlier version has none of them, or a day on the device's clock, which tells nothing.
    uint32_t storyId = 0;
    uint32_t sectionId = 0;
    uint32_t starsBefore = 0;
    uint32_t triesBefore = 0;
    int64_t dayBefore = 0;
    // Whether it has gone again, after a retry or a new login. The server refuses an end that it has had, so a refusal
    // then is no news to the player.
    bool resent = false;
    // Refused when it went again, and kept until the state fetched next has told whether to say so. It goes no more.
    bool refused = false;
};
