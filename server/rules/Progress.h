// A player's standing (level, VIP level, open functions) and what the passing of time does to him.
#pragma once

#include "config/player/UnlockFunctionRes.h"
#include "server/player/Player.h"

namespace server {

// The tutorial's steps that the server acts on, as the client reports them.
inline constexpr uint32_t kGuideStory = 3;
inline constexpr uint32_t kGuideFirstWin = 4;
inline constexpr uint32_t kGuideFinished = 7;

// One green hero, and just enough to pay for the tutorial's upgrade and evolution with something to spare.
Player newPlayer(UserId id, const std::string& name, uint32_t heroKind, Time now);

// Letters, digits, '_' and CJK characters; 1 to 16 of them.
bool isLegalName(const std::string& name);
std::string inviteCode(UserId id);

// The bags follow the level, and keep the places that were bought.
void setLevel(Player& player, uint32_t level);
void gainExp(Player& player, uint64_t exp);
uint32_t vipLevel(const Player& player);
// The VIP experience at which a level is reached.
uint32_t vipThreshold(uint32_t level);
uint32_t maxStamina();
uint32_t freeSweepsPerDay(const Player& player);
uint32_t freeSweepsLeft(const Player& player);
bool isUnlocked(const Player& player, UnlockFunctionRes::FunctionType function);

// Regenerates stamina, expires mail, and starts a new day or month if one has begun.
void catchUp(Player& player, Time now);
// Counts the days on which the player himself shows up.
void noteVisit(Player& player, Time now);

}  // namespace server
