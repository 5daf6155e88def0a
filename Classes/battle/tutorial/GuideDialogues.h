// What is said in the tutorial battle.
#pragma once

#include <span>

#include "battle/tutorial/BattleGuideLayer.h"

// Empty for the steps in which nobody speaks.
std::span<const BattleGuideLayer::Dialogue> getGuideDialogues(uint32_t step);
