#pragma once

#include <cstdint>

#include "stage/scene/Node.h"

// The banner at the top of a battle's result, placed by its centre.
namespace ResultBanner {

// Its stars drop in one after the other.
stage::Node* createVictory(uint32_t stars);
stage::Node* createDefeat();

}  // namespace ResultBanner
