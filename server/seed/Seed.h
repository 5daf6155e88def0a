// The players that a fresh server starts with: `veteran`, who can try every screen at once, and the residents around
// him. Whatever they own is picked from the tables.
#pragma once

#include "server/zone/Transaction.h"

namespace server {

class Accounts;

// False when their accounts cannot be stored.
bool seedWorld(Transaction& world, Accounts& accounts);

// Takes a new player past the tutorial to a level, with as large a team as that level leads. `variety` picks the kinds.
void growTo(Player& player, uint32_t level, size_t variety, Random& random);
// Three stars on every section of the first stories of the normal campaign.
void clearStories(Player& player, size_t count);
// Fills a new player's bags and books.
void makeVeteran(Player& player, Random& random, Time now);

}  // namespace server
