// The replies after which the assist lists as gathered, and a gathering under way, no longer stand: the server may lend
// otherwise than they say.
#pragma once

#include <cstdint>

namespace reply {

// True when this reply leaves the assist lists ungathered.
bool leavesAssistsUngathered(uint32_t code, uint32_t result);

}  // namespace reply
