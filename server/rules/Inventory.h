// What a player owns: counters, heroes, equipment and the room for them.
#pragma once

#include <optional>

#include "server/player/Player.h"
#include "server/wire/Result.h"

namespace server {

class Random;

// Stamina is counted in parts of a point, one of which comes back each second.
inline constexpr uint32_t kStaminaPerPoint = 300;
inline constexpr size_t kTeamSize = 5;
inline constexpr size_t kBenchSize = 3;

// The client prints balances as signed numbers, so they stop at the largest of those.
void credit(uint32_t& balance, uint64_t amount);
// False, leaving the balance alone, when it is too small.
bool take(uint32_t& balance, uint64_t amount);
// An entry that is used up disappears.
bool take(Fragments& fragments, FragmentKey key, uint32_t count);

uint32_t& counter(Player& player, uint32_t type);
uint32_t counter(const Player& player, uint32_t type);
Result payCoins(Player& player, uint64_t coins);
Result payDiamonds(Player& player, uint64_t diamonds);

// Both give nothing when the player owns as many as the server allows, which is far above any bag's size.
std::optional<ItemId> addHero(Player& player, const OwnedHero& hero);
std::optional<ItemId> addEquipment(Player& player, const OwnedEquipment& piece);
// A piece exactly as the client builds one for itself.
OwnedEquipment plainEquipment(uint32_t kind, uint32_t level);
// Gives a piece a new aptitude, with the base value that goes with it, and new extra properties.
void reroll(OwnedEquipment& piece, Random& random);

bool isInLineup(const Player& player, ItemId hero);
// Removes the heroes, for an upgrade or a sale, unless one is missing, named twice, protected or in the lineup.
Result consumeHeroes(Player& player, const std::vector<ItemId>& ids, std::vector<OwnedHero>& consumed);
// The same for pieces, which must not be worn.
Result consumeEquipment(Player& player, const std::vector<ItemId>& ids, std::vector<OwnedEquipment>& consumed);
// 0 when nobody wears it.
ItemId wearerOf(const Player& player, ItemId piece);
void takeOff(Player& player, ItemId piece);

uint32_t leadershipNeeded(const OwnedHero& hero);
// Of the team and the bench together.
uint32_t leadershipInUse(const Player& player);
uint32_t fightPower(const Player& player);

// Pieces of equipment, and one place for each kind of item that the bag lists.
size_t itemBagUse(const Player& player);
Result needHeroPlace(const Player& player);
Result needItemPlace(const Player& player);

}  // namespace server
