/*
 * Changes the relations between two players and pushes the news to the other side. Each command
 * first runs through its refusals and only then changes anything, so a refused one leaves both
 * players as they were. An application lies with the receiver until it is accepted; then both
 * friend lists gain an entry, and ending a friendship removes both. Gifts of stamina travel as
 * mail.
 */
#include "server/social/Friendship.h"

#include "server/rules/Calendar.h"
#include "server/rules/Inventory.h"
#include "server/rules/Missions.h"
#include "server/rules/Progress.h"
#include "server/social/Mail.h"
#include "server/zone/Records.h"

namespace server {
namespace {

constexpr size_t kMaxApplicants = 50;

// The receiver must exist. The flag at the end of the row tells whether he has already sent the
// subject a gift today.
void pushRow(Transaction& world, UserId receiver, Command code, const Player& subject) {
    WireWriter body;
    writeFriendRow(body, subject, 0, world.find(receiver)->today.gifted.contains(subject.id));
    world.push(receiver, code, body);
}

// The client asks for the assists of only those friends that it had at its load.
void offerAsAssist(Transaction& world, const Player& receiver, const Player& newFriend) {
    // A receiver who has not unlocked assists gets no push.
    if (!isUnlocked(receiver, UnlockFunctionRes::kFunctionAssist)) return;
    WireWriter body;
    writeAssist(body.u32(kOk).u32(1), newFriend);
    world.push(receiver.id, kCmdRecOnlineFriend, body);
}

// The player's own list is checked first, so his is the one reported when both are full.
Result needRoomOnBothSides(const Player& player, const Player& other) {
    if (player.friends.size() >= kMaxFriends) return kFriendListFull;
    return other.friends.size() >= kMaxFriends ? kTheirFriendListFull : kOk;
}

}  // namespace

Result applyForFriendship(Transaction& world, Player& player, UserId otherId) {
    if (otherId == player.id) return kCannotBefriendSelf;
    Player* other = world.edit(otherId);
    if (!other) return kNoSuchFriend;
    if (player.friends.contains(otherId)) return kAlreadyFriends;
    if (other->applicants.contains(player.id)) return kAlreadyApplied;
    // An application the other way is to be accepted instead, so two players never wait on each
    // other.
    if (player.applicants.contains(otherId)) return kTheyAlreadyApplied;
    if (Result refusal = needRoomOnBothSides(player, *other)) return refusal;
    // A full list of applicants is reported with the same code as a full friend list.
    if (other->applicants.size() >= kMaxApplicants) return kTheirFriendListFull;

    other->applicants[player.id] = world.now();
    pushRow(world, otherId, kCmdNotifyNewFriendApply, player);
    return kOk;
}

Result acceptApplicant(Transaction& world, Player& player, UserId applicantId) {
    Player* applicant = world.edit(applicantId);
    if (!applicant || !player.applicants.contains(applicantId)) return kNoSuchFriend;
    // A refusal keeps the application, so it can be accepted once there is room.
    if (Result refusal = needRoomOnBothSides(player, *applicant)) return refusal;

    player.applicants.erase(applicantId);
    player.friends.insert(applicantId);
    applicant->friends.insert(player.id);
    pushRow(world, applicantId, kCmdNotifyAcceptFriend, player);
    // Both directions, since each side has just gained a friend it did not know at its load.
    offerAsAssist(world, *applicant, player);
    offerAsAssist(world, player, *applicant);
    return kOk;
}

Result endFriendship(Transaction& world, Player& player, UserId friendId) {
    if (!player.friends.erase(friendId)) return kNoSuchFriend;
    // Friendship is mutual, so an id found in the player's list belongs to a stored player.
    world.edit(friendId)->friends.erase(player.id);
    world.push(friendId, kCmdNotifyDeleteFriend, WireWriter().u32(player.id));
    return kOk;
}

Result giveStamina(Transaction& world, Player& player, UserId friendId) {
    if (!player.friends.contains(friendId)) return kNoSuchFriend;
    // The gift of today is checked before take, so a second try costs nothing from the allowance.
    if (player.today.gifted.contains(friendId) || !take(counter(player, kPropsSendStrength), 1)) return kFailed;
    player.today.gifted.insert(friendId);
    countDeed(player, MissionRes::kTargetSendStrength);
    sendStaminaMail(world, player, *world.edit(friendId));
    return kOk;
}

Result acceptInvitation(Transaction& world, Player& player, UserId inviterId) {
    // An inviter is set once and not replaced; 0 stands for none.
    if (player.inviter != 0) return kAlreadyInvited;
    if (inviterId == player.id) return kCannotInviteSelf;
    if (!world.find(inviterId)) return kNoSuchInviteCode;
    player.inviter = inviterId;
    return kOk;
}

void tellFriendsOfArrival(Transaction& world, const Player& player) {
    for (UserId id : player.friends) world.push(id, kCmdNotifyFriendOnline, WireWriter().u32(player.id).u32(0));
}

uint32_t minutesSinceSeen(const Player& player, Time now) {
    // Residents report the fixed idle time from their seeding, whatever their seenAt says.
    return player.isResident ? player.idleMinutes : secondsUntil(now, player.seenAt) / kMinute;
}

}  // namespace server
