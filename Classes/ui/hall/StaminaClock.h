// Stamina as the player reads it. It is counted in units, of which one comes back each second.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/player/GMPlayer.h"
#include "stage/base/Log.h"

namespace stamina {

inline uint32_t getMaxPoints(const GMPlayer& player) {
    return player.getMaxStrength() / GMPlayer::kStrengthUnitsPerPoint;
}

// Full as the shop and the stamina mail judge it: whole points against the maximum in whole points, rounded down.
inline bool isFullInPoints(const GMPlayer& player) {
    return player.getCurStrength() >= getMaxPoints(player);
}

// Minutes and seconds to the next point; nothing at the maximum or above it. On a whole point the next one is a full
// point away, so the clock starts at 5:00 rather than resting at 0:00 until the first unit comes.
inline std::optional<std::string> getCountdown(const GMPlayer& player) {
    if (player.getOriginalStrength() >= player.getMaxStrength()) return std::nullopt;
    uint32_t seconds = (player.getMaxStrength() - player.getOriginalStrength()) % GMPlayer::kStrengthUnitsPerPoint;
    if (seconds == 0) seconds = GMPlayer::kStrengthUnitsPerPoint;
    return stage::format("%u:%02u", seconds / 60, seconds % 60);
}

}  // namespace stamina
