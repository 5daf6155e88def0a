// What a refining choice still holds once the player's state has been fetched again: the heroes that have gone, and
// the fragment stacks that no longer hold the count chosen, drop out of it.
#pragma once

#include <cstdint>
#include <vector>

#include "model/item/Fragment.h"

namespace refining {

void dropGone(std::vector<uint32_t>& heroIds);
void dropGone(std::vector<Fragment>& fragments);

}  // namespace refining
