#pragma once

// What a script can ask of the game's model.

#include <cstdint>
#include <string>

namespace drive {

// A named figure such as "coins" or "props:41000015"; fails for an unknown name, or outside the game scene.
int64_t probe(const std::string& name);

// Everything the player owns, a line an item. It must read the same after logging in again.
std::string describeBelongings();

}  // namespace drive
