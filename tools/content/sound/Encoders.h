// Samples as the bytes of a sound file. Both give an empty text when the encoder cannot be set up.
#pragma once

#include "tools/content/sound/Synthesiser.h"

namespace content {

std::string encodeMp3(const Samples& samples);
std::string encodeOgg(const Samples& samples);

}  // namespace content
