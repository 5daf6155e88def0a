// The player's whole state, asked for by the loading screen and again once a retry has entered the zone.
#include "control/GameControl.h"

#include "framework/notify/LoginNotify.h"
#include "framework/notify/ResyncNotice.h"
#include "model/Model.h"
#include "model/player/GMPlayer.h"
#include "model/progress/UnlockStatusManage.h"
#include "ui/common/DataWait.h"

namespace {

constexpr uint32_t kFirstPage = 1;

}  // namespace

void GameControl::requestStateLists() {
    const GMPlayer& player = *Model::getModel()->getPlayer();
    // The equipment comes before the heroes that wear it, and each page holds all that the id lists name.
    getPageEquInfo(kFirstPage, player.getEquCount());
    getPageHeroInfo(kFirstPage, player.getAllHeroCount());
    getFragmentInfo();
    getEquFragInfo();
    getPagePropsInfo(kFirstPage, player.getPropsCount());
    getNormalStoryStatus();
    getExpertStoryStatus();
    getActivityStoryStatus();
    getLineupInfo();
    getDailyMission();
    getNormalMission();
    getActiviMission();
    getFriendList();
    getOnlineFriendId();
    getPageMallInfo();
    getSystemMail();
    getStrengthMail();
    getSignInfor();
    getBeginPresent();
    getLuckRotary();
    getRechargeInfor();
    getFriendAward();
}

// A layer that an earlier one closed or replaced is no longer asked. One that a sub-screen has taken off the scene is
// still on the stack, and comes back when that closes.
void GameControl::announceResync() {
    const auto life = watchLife();
    const auto layers = snapshotLayers();
    const ResyncNotice notice{.cause = ResyncNotice::Cause::kRetry, .unanswered = std::exchange(m_unanswered, {})};
    for (RZDrawLayer* layer : layers) {
        auto* screen = dynamic_cast<LoginNotify*>(layer);
        if (screen && hasLayer(layer)) screen->updateNotify(kNotifyResynced, kErrNone, &notice);
        if (life.expired()) return;
    }
    for (RZDrawLayer* layer : layers) refreshPlayerBar(layer);
}

// A request whose reply went with the lost link may have been carried out all the same, so the state is fetched again
// as the load fetched it. The player record is overwritten in place, not renewed, since open screens read it; the
// tutorial's step is the controller's own and stays, and so do the stack and the battle's state.
void GameControl::resyncAfterEntry(uint32_t code, uint32_t result) {
    if (m_resync == Resync::kLists) {
        if (DataWait::getDataWait()->getCmdSize() != 0) return;
        m_resync = Resync::kNone;
        UnlockStatusManage::getUnlockStatusManage()->initData();
        announceResync();
        return;
    }
    const bool chained = code == kCmdEnterPartServer || code == kCmdGetPlayerInfo || code == kCmdPlayerIdList;
    if (m_resync != Resync::kChain || !chained) return;

    if (result != kErrNone) {
        // The error text says so, and what the player sees stays as it was.
        m_resync = Resync::kNone;
    } else if (code == kCmdEnterPartServer) {
        // The battle was won on the device, and its end may never have reached the server; a server that has it
        // refuses the second, and the state fetched after it holds the outcome either way.
        if (m_battleReport != BattleReport::kNone) {
            postBattleEnd();
            m_battleReport = BattleReport::kResent;
        }
        getPlayerInfo();
    } else if (code == kCmdGetPlayerInfo) {
        getPlayerIdList();
    } else {
        m_resync = Resync::kLists;
        requestStateLists();
    }
}
