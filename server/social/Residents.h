// The seeded players' own doings, so that somebody who plays alone still has company.
#pragma once

#include "server/zone/Transaction.h"

namespace server {

// Residents accept whoever applies while they have room, and return every gift of stamina.
void answerForResidents(Transaction& world);
// Once, a resident applies to a player who may have friends and has none.
void approachIfLonely(Transaction& world, UserId id);

}  // namespace server
