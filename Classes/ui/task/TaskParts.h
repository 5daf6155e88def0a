// What a task's row and a chest's popup share.
#pragma once

#include <cstdint>

#include "ui/common/layout/Place.h"

namespace task {

inline constexpr stage::Color3 kTextColor{205, 133, 41};

// The empty frame stands in for a drop that has no picture, and for the id 0.
stage::Node* addRewardIcon(stage::Node* parent, uint32_t dropId, const kit::Place& place);

}  // namespace task
