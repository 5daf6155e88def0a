#pragma once

#include <cstdint>

class BattleStatus;
namespace stage {
class Widget;
}

// One sweep in the list of results: its number, its gains and its drops.
stage::Widget* createSweepEntry(const BattleStatus& run, uint32_t number, float width);
