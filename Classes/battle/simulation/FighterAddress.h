// How the battle names its fighters: by side, wave and place in the formation.
#pragma once

#include <cstdint>
#include <vector>

// The player's half of the field is the lower one.
enum BattleSide : int { kSidePlayer = -1, kSideEnemy = 1 };

// The sign of y toward the other team.
inline float forwardOf(BattleSide side) {
    return side == kSideEnemy ? -1.0f : 1.0f;
}

struct FighterAddress {
    BattleSide side = kSidePlayer;
    int wave = 0;  // from 1; means nothing on the player's side
    int pos = 0;

    bool operator==(const FighterAddress&) const = default;
};

// The targets of one skill effect, in target order.
struct TargetGroup {
    BattleSide side = kSidePlayer;
    int wave = 0;
    std::vector<uint32_t> positions;

    FighterAddress at(uint32_t pos) const { return {side, wave, static_cast<int>(pos)}; }
};
