// The rules of feeding pieces to another: what may be fed, and what comes of it.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

class Equipment;

namespace feeding {

using IdList = std::vector<uint32_t>;

inline constexpr size_t kSlotCount = 8;

struct Growth {
    uint32_t lv = 0;
    uint32_t exp = 0;
};

// Of a kind that exists only to be fed.
bool isExpPiece(const Equipment& piece);
uint32_t getTotalExp(const IdList& materials);
// Stops at the player's level, which is tested only once a level has been gained.
Growth preview(const Equipment& target, uint32_t gainedExp);
uint32_t getExpToPlayerLevel(const Equipment& target);

// What the chooser offers, by position in the player's list, and whether it is among the chosen.
std::map<uint32_t, bool> getCandidates(uint32_t targetId, const IdList& chosen);
// Spare white and green pieces, the lowest first, until the slots are full or the player's level is reached.
IdList pickCheapest(uint32_t targetId);

}  // namespace feeding
