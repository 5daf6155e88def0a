#include "control/protocol/AssistChanges.h"

#include <algorithm>

#include "control/protocol/CommandCode.h"

namespace reply {
namespace {

constexpr CommandCode kFriendshipPushes[] = {
    kCmdRecOnlineFriend,     // a new friend, who lends as one
    kCmdNotifyAcceptFriend,  // a stranger befriended the player
    kCmdNotifyDeleteFriend,  // a friend dropped him
};

enum class When { kAlways, kAnswered, kRefused };

struct AssistChange {
    CommandCode code;
    When when;
};

// Besides the friendship pushes: a friendship or a start refused was not carried out, and changes nothing. The
// gathering's 5005 and 5006 are the other way round: answered, they are the lists; refused, they leave them short of
// what the server lends. A 5004, whoever asked it, may say that the friends changed; the gathering that asked it begins
// on it, after this.
constexpr AssistChange kAssistChanges[] = {
    {kCmdAcceptFriend, When::kAnswered},      // he befriended one
    {kCmdDeleteFriend, When::kAnswered},      // he dropped one
    {kCmdBattleBegin, When::kAnswered},       // the offer of the stranger lent ends
    {kCmdGetOnlineFriendId, When::kAlways},   // the friends, now or as held
    {kCmdGetOnlineFriend, When::kRefused},    // the lists lack the friends whom the server lends
    {kCmdGetOnlineStranger, When::kRefused},  // they lack the strangers whom it offers
};

}  // namespace

bool isFriendshipPush(uint32_t code) {
    return std::ranges::find(kFriendshipPushes, code) != std::end(kFriendshipPushes);
}

bool leavesAssistsUngathered(uint32_t code, uint32_t result) {
    if (isFriendshipPush(code)) return true;
    const auto change = std::ranges::find(kAssistChanges, code, &AssistChange::code);
    if (change == std::end(kAssistChanges)) return false;
    switch (change->when) {
        case When::kAlways: return true;
        case When::kAnswered: return result == 0;
        case When::kRefused: return result != 0;
    }
    return false;
}

}  // namespace reply
