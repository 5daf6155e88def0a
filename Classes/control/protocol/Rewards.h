#pragma once

// The item lists by which replies hand the player new things. Each function reads one list into the model; a hero
// or a piece that cannot be decoded is passed over. `onGained` sees each item, for a screen that shows the gains.

#include <functional>

#include "control/protocol/ReplyData.h"

namespace rzio {
class RZDataReader;
}
class EquFrag;
class Equipment;
class Fragment;
class Hero;
class Props;

namespace rewards {

template <typename Item>
using OnGained = std::function<void(const Item&)>;

// Makes a decoded item the player's; false for null.
bool gainHero(Hero* hero);
bool gainEquipment(Equipment* piece);
// Counts the props, and lists them in the bag when that is where they show.
void gainProps(Props* props);
bool isUniversal(const Fragment& fragment);

void readHeroes(rzio::RZDataReader* reader, const OnGained<Hero>& onGained = {});
void readFragments(rzio::RZDataReader* reader, const OnGained<Fragment>& onGained = {});
void readEquipment(rzio::RZDataReader* reader, const OnGained<Equipment>& onGained = {});
void readEquFragments(rzio::RZDataReader* reader, const OnGained<EquFrag>& onGained = {});

// Whole replies after their result word.
GainedItemMap readGainedItems(rzio::RZDataReader* reader);
RotaryItemMap readRotaryItems(rzio::RZDataReader* reader);

}  // namespace rewards
