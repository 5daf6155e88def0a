// The arithmetic that the formulas share. Integer terms are 32-bit and wrap, and enter floating point as signed
// values; game and server must round alike, so the order of operations in a formula is part of it.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace formula {

inline double real(uint32_t term) {
    return static_cast<int32_t>(term);
}

inline double percent(uint32_t term) {
    return real(term) / 100.0;
}

inline float percentSingle(uint32_t term) {
    return static_cast<float>(static_cast<int32_t>(term)) / 100.0f;
}

// The whole part, held within the range of the result.
template <class Int>
Int truncated(double value) {
    return static_cast<Int>(
        std::clamp<double>(value, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
}

template <class Int>
Int floored(double value) {
    return truncated<Int>(std::floor(value));
}

// What one point of each of the first six properties adds to a fight power.
inline constexpr std::array<float, 6> kPowerWeights{0.1f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f};

}  // namespace formula
