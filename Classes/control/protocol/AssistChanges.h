// The replies after which the assist lists as gathered, and a gathering under way, no longer stand: the server may lend
// otherwise than they say.
#pragma once

#include <cstdint>

namespace reply {

// A push that makes or ends a friendship, known to the server when it answers whatever it sends after the push.
bool isFriendshipPush(uint32_t code);
// True when this reply leaves the assist lists ungathered.
bool leavesAssistsUngathered(uint32_t code, uint32_t result);

}  // namespace reply
