#include "control/protocol/AssistChanges.h"

#include <algorithm>

#include "control/protocol/CommandCode.h"

namespace reply {
namespace {

enum class When { kAlways, kAnswered, kRefused };

struct AssistChange {
    CommandCode code;
    When when;
};

// A request refused was not carried out, and so changed nothing.
constexpr AssistChange kAssistChanges[] = {
    {kCmdRecOnlineFriend, When::kAlways},     // a new friend, who lends as one
    {kCmdNotifyAcceptFriend, When::kAlways},  // a stranger befriended the player
    {kCmdNotifyDeleteFriend, When::kAlways},  // a friend dropped him
    {kCmdAcceptFriend, When::kAnswered},      // he befriended one
    {kCmdDeleteFriend, When::kAnswered},      // he dropped one
    {kCmdBattleBegin, When::kAnswered},       // the offer of the stranger lent ends
    {kCmdGetOnlineFriendId, When::kAlways},   // whoever asked, the friends may have changed since the lists
    {kCmdGetOnlineFriend, When::kRefused},    // the lists fall short of what the server lends
    {kCmdGetOnlineStranger, When::kRefused},  // the same
};

}  // namespace

bool mayChangeAssists(uint32_t code, uint32_t result) {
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
