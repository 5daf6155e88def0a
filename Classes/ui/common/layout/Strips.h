// Large pictures that ship as numbered strips of equal size.
#pragma once

#include "ui/common/layout/Place.h"

namespace kit {

// `stem`_01.png goes at the top. Without an anchor the whole is placed by its bottom left corner.
stage::Node* addStrips(stage::Node* parent, const char* stem, int count, const Place& place);

}  // namespace kit
