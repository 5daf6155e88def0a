// Plays a score into stereo samples.
#pragma once

#include "tools/content/sound/Score.h"

#include <array>

namespace content {

constexpr int kSampleRate = 44100;

/// The left and the right channel, of equal length.
using Samples = std::array<std::vector<float>, 2>;

/// In a loop, what rings on past the end is laid over the beginning, so that the seam cannot be heard.
Samples synthesise(const Score& score);

}  // namespace content
