// Lays many pictures out on one, each above its name, for judging them side by side.
#pragma once

#include "tools/content/draw/Recipe.h"

namespace content {

/// The sheet as a PNG file. Large pictures are shown smaller.
std::string contactSheet(const std::vector<Picture>& pictures, unsigned threads, Problems& problems);

}  // namespace content
