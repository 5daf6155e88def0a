// Fills in what follows from the configuration, for a hero or a piece whose own state has been set. Both give false
// when the configuration cannot account for the item.
#pragma once

#include <array>
#include <cstdint>

#include "config/GameEnums.h"

class Equipment;
class Hero;

using SkillLevels = std::array<uint32_t, kSkillSlotCount>;

// The hero must already hold a weapon with its period and level. A missing kind is logged under `caller`, the
// function whose record it was.
bool completeHero(Hero& hero, const SkillLevels& skillLevels, const char* caller);
bool completeEquipment(Equipment& piece);
