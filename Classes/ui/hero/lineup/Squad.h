#pragma once

// What the lineup screens ask about the player's squad.
#include <cstdint>
#include <vector>

class Hero;

namespace squad {

using IdList = std::vector<uint32_t>;

// The team, captain first, and then the bench.
IdList getMembers();
// The heroes outside the squad that may join it.
IdList getOutsiders();
// 0 for an id that names no hero.
int getLeadNeed(uint32_t heroId);
bool hasWeapon(const Hero* hero);

}  // namespace squad
