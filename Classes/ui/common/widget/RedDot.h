// The hopping dot on a button behind which something waits. It hops on by itself after its screen was covered.
#pragma once

#include "ui/common/layout/Place.h"

namespace kit {

inline constexpr int kTagRedDot = 700;

// Asking for what is there already changes nothing.
void setRedDot(stage::Node* button, bool shown, const Place& place = Place::share(0.9, 0.8));
bool hasRedDot(const stage::Node* button);

}  // namespace kit
