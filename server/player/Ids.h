// The kinds of id that the server hands out. None is ever 0.
#pragma once

#include <cstdint>

namespace server {

// Names an account and its player alike.
using UserId = uint32_t;
// Names one of a player's heroes, or one of his pieces of equipment.
using ItemId = uint16_t;

}  // namespace server
