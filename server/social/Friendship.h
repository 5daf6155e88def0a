// What players do to one another, with the pushes that tell the other side. Commands, residents and the control
// console all go through here.
#pragma once

#include "server/wire/Result.h"
#include "server/zone/Transaction.h"

namespace server {

inline constexpr size_t kMaxFriends = 10;

Result applyForFriendship(Transaction& world, Player& player, UserId otherId);
Result acceptApplicant(Transaction& world, Player& player, UserId applicantId);
Result endFriendship(Transaction& world, Player& player, UserId friendId);
Result giveStamina(Transaction& world, Player& player, UserId friendId);
Result acceptInvitation(Transaction& world, Player& player, UserId inviterId);
void tellFriendsOfArrival(Transaction& world, const Player& player);

uint32_t minutesSinceSeen(const Player& player, Time now);

}  // namespace server
