// Friends, applications, and the assists that other players lend.
#include "server/commands/Families.h"
#include "server/rules/Calendar.h"
#include "server/rules/Progress.h"
#include "server/rules/Random.h"
#include "server/social/Friendship.h"
#include "server/zone/Records.h"

namespace server {
namespace {

constexpr size_t kMaxStrangers = 20;
// Strangers of about the player's level come first, mixed by up to this many levels.
constexpr uint32_t kLevelJitter = 10;

void writeRow(Request& request, const Player& other) {
    writeFriendRow(request.out, other, minutesSinceSeen(other, request.now()),
                   request.player.today.gifted.contains(other.id));
}

// The players that the request lists, each once; unknown ids are passed over.
std::vector<const Player*> readPlayers(Request& request) {
    std::vector<const Player*> players;
    for (UserId id : request.in.u32List()) {
        const Player* player = request.world.find(id);
        if (player && !holds(players, player)) players.push_back(player);
    }
    return players;
}

Result writeAssists(WireWriter& out, const std::vector<const Player*>& players) {
    out.list(players, [&](const Player* player) { writeAssist(out, *player); });
    return kOk;
}

Result listFriends(Request& request) {
    const Player& player = request.player;
    request.out.list(player.friends, [&](UserId id) { writeRow(request, *request.world.find(id)); });
    request.out.list(player.applicants, [&](const auto& application) {
        const auto& [id, appliedAt] = application;
        const uint32_t minutesAgo = secondsUntil(request.now(), appliedAt) / kMinute;
        writeFriendRow(request.out, *request.world.find(id), minutesAgo, player.today.gifted.contains(id));
    });
    return kOk;
}

Result describePlayers(Request& request) {
    request.out.list(readPlayers(request), [&](const Player* other) { writeRow(request, *other); });
    return kOk;
}

// Answers with what `write` says of the one player that the request names.
template <class Write>
Result lookUp(Request& request, Write write) {
    const Player* other = request.world.find(request.in.u32());
    if (!other) return kNoSuchFriend;
    write(*other);
    return kOk;
}

Result search(Request& request) {
    return lookUp(request, [&](const Player& other) { writeRow(request, other); });
}

Result sendCard(Request& request) {
    return lookUp(request, [&](const Player& other) { writeCard(request.out, other); });
}

// A friend lends his captain whether he is connected or not.
Result listAssistIds(Request& request) {
    request.out.u32List({request.player.friends.begin(), request.player.friends.end()});
    return kOk;
}

Result sendFriendAssists(Request& request) {
    std::vector<const Player*> players = readPlayers(request);
    std::erase_if(players, [&](const Player* other) { return !request.player.friends.contains(other->id); });
    return writeAssists(request.out, players);
}

// The client gathers its list afresh with this, so the offers that still stand come first, and new ones make up the
// number. An offer stands until he lends, or until the next login, however many answers went with the link. A friend
// lends as one, so he is offered only while he is none.
Result sendStrangerAssists(Request& request) {
    Player& player = request.player;
    const size_t wanted = std::min<size_t>(request.in.u32(), kMaxStrangers);
    std::vector<const Player*> chosen;
    for (UserId id : player.offeredStrangers) {
        const Player* other = request.world.find(id);
        if (chosen.size() < wanted && other && !player.friends.contains(id)) chosen.push_back(other);
    }

    std::multimap<uint32_t, const Player*> byDistance;
    for (const Player* other : request.world.players()) {
        bool isKnown = player.friends.contains(other->id) || holds(player.offeredStrangers, other->id);
        if (other->id == player.id || isKnown || other->guideStep < kGuideFinished) continue;
        uint32_t distance = std::max(other->level, player.level) - std::min(other->level, player.level);
        byDistance.emplace(distance + request.random().below(kLevelJitter), other);
    }
    for (const auto& [distance, other] : byDistance) {
        if (chosen.size() >= wanted) break;
        chosen.push_back(other);
        player.offeredStrangers.push_back(other->id);
    }
    return writeAssists(request.out, chosen);
}

template <Result (*action)(Transaction&, Player&, UserId)>
Result actOnPlayer(Request& request) {
    return action(request.world, request.player, request.in.u32());
}

Result reject(Request& request) {
    return request.player.applicants.erase(request.in.u32()) ? kOk : kNoSuchFriend;
}

Result giveStaminaToAll(Request& request) {
    const std::vector<UserId> ids = request.in.u32List();
    for (UserId id : ids) {
        if (Result refusal = giveStamina(request.world, request.player, id)) return refusal;
    }
    return ids.empty() ? kNoSuchFriend : kOk;
}

constexpr Handler<Request> kHandlers[] = {
    {kCmdGetFriendList, listFriends},
    {kCmdGetFriendInfo, sendCard},
    {kCmdGetStrangerList, describePlayers},
    {kCmdSearchFriend, search},
    {kCmdGetOnlineFriendId, listAssistIds},
    {kCmdGetOnlineFriend, sendFriendAssists},
    {kCmdGetOnlineStranger, sendStrangerAssists},
    {kCmdApplyFriend, actOnPlayer<applyForFriendship>},
    {kCmdAcceptFriend, actOnPlayer<acceptApplicant>},
    {kCmdDeleteFriend, actOnPlayer<endFriendship>},
    {kCmdRejectFriend, reject},
    {kCmdSendStrength, giveStaminaToAll},
};

}  // namespace

Handlers friendCommands() {
    return kHandlers;
}

}  // namespace server
