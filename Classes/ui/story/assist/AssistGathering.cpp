#include "ui/story/assist/AssistGathering.h"

#include <utility>

#include "control/GameControl.h"
#include "model/ModelNotifyId.h"
#include "model/friend/FriendManage.h"

namespace {

GameControl& game() {
    return *GameControl::getControl();
}

}  // namespace

void AssistGathering::gather(Done done) {
    const FriendManage& lists = *FriendManage::getManage();
    if (lists.getInitData() && lists.getStrangerCount() >= static_cast<int>(OnlineStranger::getDefStrangerCount())) {
        return done(0);
    }
    m_done = std::move(done);
    askForIds();
}

void AssistGathering::askForIds() {
    m_isRefused = false;
    const GameControl::SendingAs sender(m_owner);
    game().getOnlineFriendId();
}

void AssistGathering::askForAssists(int idsResult) {
    FriendManage& lists = *FriendManage::getManage();
    lists.beginGathering();
    // Gathered on the friends' ids as held before, the lists stand for the opening that asked for them only.
    if (idsResult != 0) lists.leaveUngathered();
    const GameControl::SendingAs sender(m_owner);
    game().getOnlineFriendInfo(lists.getFriendIds());
    game().getOnlineStrangerInfo(OnlineStranger::getDefStrangerCount());
}

bool AssistGathering::handleNotify(int code, int result, const void*) {
    // A gathering cut off by a lost link is not taken up again: the next use asks anew.
    if (code == kNotifyResynced) m_done = nullptr;
    const bool isOwn = code == kCmdGetOnlineFriendId || code == kCmdGetOnlineFriend || code == kCmdGetOnlineStranger;
    if (!m_done || !isOwn || !game().answeringFrom(m_owner)) return false;
    m_isRefused = m_isRefused || result != 0;
    if (code == kCmdGetOnlineFriendId) askForAssists(result);
    if (code == kCmdGetOnlineStranger) finish(result);
    return true;
}

void AssistGathering::finish(int result) {
    FriendManage& lists = *FriendManage::getManage();
    // Overtaken, as by a friendship pushed ahead of the last answer and read before it, the answers are not what the
    // server lends, and are asked for again. Short of a refused one, they stand for this use only.
    if (lists.isOvertaken() && !m_isRefused) return askForIds();
    lists.setInitData(true);
    std::exchange(m_done, nullptr)(result);
}
