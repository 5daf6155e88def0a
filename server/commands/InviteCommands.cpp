// Invitation codes, and the rewards for having invited others.
#include "config/ResPool.h"
#include "config/welfare/FriendAwardRes.h"
#include "server/commands/Claims.h"
#include "server/commands/Families.h"
#include "server/rules/Missions.h"
#include "server/rules/Progress.h"
#include "server/social/Friendship.h"

namespace server {
namespace {

// This is also the last request of the initial load.
Result listAwards(Request& request) {
    request.session.loadedAt = request.now();
    request.out.list(inviteGoals(request.player), [&](const Goal& goal) { writeGoal(request.out, goal); });
    return kOk;
}

// A code matches when it equals the one inviteCode derives from a player's id, so codes are found
// by going through the whole world. With no match inviter stays 0, and acceptInvitation is the one
// place left to refuse it.
Result enterCode(Request& request) {
    const std::string code = request.in.string();
    UserId inviter = 0;
    for (const Player* other : request.world.players()) {
        if (inviteCode(other->id) == code) inviter = other->id;
    }
    if (Result refusal = acceptInvitation(request.world, request.player, inviter)) return refusal;
    writeCard(request.out.u32(1), *request.world.find(inviter));
    return kOk;
}

Result claimAward(Request& request) {
    Player& player = request.player;
    const uint32_t id = request.in.u32();
    // Checked before the goals, so that a repeated claim is answered with kAlreadyClaimed and not
    // with kNotClaimable.
    if (player.claimedInviteAwards.contains(id)) return kAlreadyClaimed;
    auto isDue = [id](const Goal& goal) { return goal.id == id && goal.status == Goal::kClaimable; };
    // The goals are worked out afresh from the player, as in listAwards. Only an id among them
    // gets past here, so getRes below is not asked for just any number the client sends.
    if (std::ranges::none_of(inviteGoals(player), isDue)) return kNotClaimable;
    player.claimedInviteAwards.insert(id);
    return payOut(request, ResPool::getFriendAwardResPool()->getRes(id)->getDropItemId());
}

constexpr Handler<Request> kHandlers[] = {
    {kCmdGetFriendAward, listAwards},
    {kCmdInviteCode, enterCode},
    {kCmdFriendAwardObtain, claimAward},
};

}  // namespace

Handlers inviteCommands() {
    return kHandlers;
}

}  // namespace server
