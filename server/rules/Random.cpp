/*
 * Steps a 64-bit state once for each roll and mixes its bits, and picks by weight with one such
 * roll.
 */
#include "server/rules/Random.h"

#include <numeric>

namespace server {

// SplitMix64.
uint32_t Random::below(uint64_t bound) {
    uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    bits ^= bits >> 31;
    return bound == 0 ? 0 : static_cast<uint32_t>(bits % bound);
}

size_t Random::pick(const std::vector<uint32_t>& weights) {
    uint32_t roll = below(std::accumulate(weights.begin(), weights.end(), uint64_t{0}));
    for (size_t index = 0; index < weights.size(); ++index) {
        // With weights 2, 0 and 3 a roll of 2 passes the first two entries and gives index 2.
        if (roll < weights[index]) return index;
        roll -= weights[index];
    }
    return 0;
}

}  // namespace server
