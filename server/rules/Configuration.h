// The server's questions to the configuration. What is returned by reference is a blank record when the tables lack
// the row, so that saved players outlive a change of tables.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/GameEnums.h"
#include "config/ResPool.h"
#include "config/equip/EquRes.h"
#include "config/hero/HeroEvolveCfg.h"
#include "config/hero/HeroRes.h"
#include "config/player/PlayerLevelRes.h"
#include "config/story/MonsterRes.h"

namespace server {

// Fills ResPool from a configuration database, which it only reads. It logs nothing of what it finds wanting, and
// leaves the caller to say what to do.
bool loadConfiguration(const std::string& path);

const HeroRes& heroKind(uint32_t id);
const EquRes& equipmentKind(uint32_t id);
const HeroEvolveCfg& evolutionStep(uint32_t quality, uint32_t exceed);
const PlayerLevelRes& levelRow(uint32_t level);
uint32_t topLevel();
ResItemType tableOf(uint32_t id);
// The consumable that stands for a counter; 0 when there is none.
uint32_t propsId(uint32_t type);
uint32_t universalKind();
// The enemies that a section sets before the player, troop after troop; ids without a record are left out.
std::vector<const MonsterRes*> monstersOf(uint32_t sectionId);

// The three heroes that a new player chooses from: those of which the tutorial's battle can drop a copy.
std::vector<const HeroRes*> startingHeroes();
// The kinds that players lead into battle: the starting heroes, then the others that the rare summon gives.
std::vector<const HeroRes*> playableHeroes();

// Rewards to draw from.
struct Lottery {
    std::vector<uint32_t> drops;
    std::vector<uint32_t> weights;

    // Only the drops that `keep` accepts.
    Lottery filtered(const std::function<bool(uint32_t drop)>& keep) const;
};

enum SummonKind : uint32_t { kSummonRare, kSummonFriendship, kSummonPray, kSummonKindCount };

Lottery summonLottery(SummonKind kind);
// One drop for each row of the wheel, in table order.
Lottery wheelLottery();
Lottery giftBagLottery(uint32_t giftBagId);

}  // namespace server
