/*
 * Lets residents act through the same friendship calls as players do, so the same limits and
 * pushes apply.
 */
#include "server/social/Residents.h"

#include <utility>

#include "server/rules/Progress.h"
#include "server/social/Friendship.h"

namespace server {

void answerForResidents(Transaction& world) {
    for (const Player* stored : world.players()) {
        if (!stored->isResident || (stored->applicants.empty() && stored->staminaMails.empty())) continue;
        Player& resident = *world.edit(stored->id);
        // Ends because every round removes one applicant: acceptance erases him, and a refusal
        // does so here.
        while (!resident.applicants.empty()) {
            const UserId applicant = resident.applicants.begin()->first;
            if (acceptApplicant(world, resident, applicant) != kOk) resident.applicants.erase(applicant);
        }
        // The box is emptied first, and a gift that cannot be returned, such as a second one
        // today, is dropped with its mail.
        for (const auto& [id, mail] : std::exchange(resident.staminaMails, {}))
            giveStamina(world, resident, mail.sender);
    }
}

void approachIfLonely(Transaction& world, UserId id) {
    Player& player = *world.edit(id);
    if (player.wasApproached || !player.friends.empty() || !isUnlocked(player, UnlockFunctionRes::kFunctionFriends)) {
        return;
    }
    for (const Player* other : world.players()) {
        // A resident who is refused, for instance because his own list is full, is passed over for
        // the next one.
        if (!other->isResident || applyForFriendship(world, *world.edit(other->id), id) != kOk) continue;
        player.wasApproached = true;
        return;
    }
}

}  // namespace server
