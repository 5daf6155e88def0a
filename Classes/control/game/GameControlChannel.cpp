// The two channels to the screens: replies from the server, and forms from other screens.
#include "control/GameControl.h"

#include <memory>
#include <vector>

#include "control/MainControl.h"
#include "control/game/Shortcuts.h"
#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "model/ModelNotifyId.h"
#include "model/battle/BattleStatus.h"
#include "model/battle/SweepStatus.h"
#include "model/friend/FriendListManage.h"
#include "model/mail/StrengthMailManage.h"
#include "model/pool/MallPool.h"
#include "model/pool/PropsPool.h"
#include "model/welfare/CallRefrerInfo.h"
#include "stage/base/Log.h"

using namespace shortcuts;

namespace {

constexpr int kConsumed = 1;

}  // namespace

GameControl::SendingAs::SendingAs(RZDrawLayer* screen) {
    if (!sm_control) return;
    m_life = sm_control->watchLife();
    sm_control->m_acting.push_back(screen);
}

// A handler may have ended the controller, and the list with it.
GameControl::SendingAs::~SendingAs() {
    if (!m_life.expired()) sm_control->m_acting.pop_back();
}

const RZDrawLayer* GameControl::actingScreen() const {
    return m_acting.empty() ? nullptr : m_acting.back();
}

// A layer that an earlier handler closed or replaced is skipped by a notice, and still offered a reply. A layer that a
// sub-screen has taken off the scene is still on the stack, and hears of both.
std::optional<bool> GameControl::offerToScreens(uint32_t code, uint32_t result, const void* data, Offer offer) {
    const auto life = watchLife();
    const auto layers = snapshotLayers();
    bool consumed = false;
    for (RZDrawLayer* layer : layers) {
        auto* screen = dynamic_cast<LoginNotify*>(layer);
        if (!screen || (offer == Offer::kEveryScreen && !hasLayer(layer))) continue;
        int answer = 0;
        {
            const SendingAs acting(layer);
            answer = screen->updateNotify(static_cast<int>(code), static_cast<int>(result), data);
        }
        if (life.expired()) return std::nullopt;
        consumed = answer == kConsumed && offer == Offer::kUntilConsumed;
        if (consumed) break;
    }
    for (RZDrawLayer* layer : layers) refreshPlayerBar(layer);
    return consumed;
}

void GameControl::updateForCommand(uint32_t code, uint32_t result, const void* data) {
    if (const int stopped = beforeNotify(code, result, data)) {
        stage::log("[%s][%d], ret:%x\n", __func__, __LINE__, stopped);
        return;
    }
    receiveEvent(code);
    // The replies of a resync are the controller's: the screens hear of it once, when all has come, and a refusal asks
    // for the retry instead of its own text.
    const bool resyncing = isResyncReply(code);
    takeStateList(code, result);
    // Any answer settles the end: a refusal of the one sent again means that the first was carried out, or refused,
    // which the state fetched after it tells.
    const bool answersResentEnd = code == kCmdBattleEnd && settleBattleEnd(result);
    const bool quiet = resyncing || answersResentEnd;

    bool consumed = false;
    if (!resyncing) {
        const std::optional<bool> offered = offerToScreens(code, result, data, Offer::kUntilConsumed);
        if (!offered) return;
        consumed = *offered;
    }

    m_answering.reset();
    afterNotify(code, result, data);
    if (!consumed && !quiet) processErrorNotify(code, result, data);
    updateStatus();
}

int GameControl::beforeNotify(uint32_t code, uint32_t result, const void* data) {
    switch (code) {
        case kNotifyNetException: showNetPrompt(kPromptNetException); return 1;
        case kNotifyNetLost: showNetPrompt(kPromptNetLost); return 1;
        case kCmdBattleEnd:
            if (result == kErrNone && progress().getBattleStatus()->getIsWin()) passSection();
            return 0;
        case kCmdSweepEnd:
            if (result != kErrNone) return 0;
            // Settled here, since the sweep screen may be gone by now.
            sweepSection();
            PropsPool::getPropsPool()->subPlayerProperty(kPropsDiamond, progress().getSweepStatus()->getDiamondCost());
            flushReachedUnlocks();
            return 0;
        case kCmdGetStrengthMail: lookUpStrangers(); return 0;
        case kCmdRemainTime:
            if (result == kErrNone && data) {
                m_rareSummonFree = static_cast<const CallRefrerInfo*>(data)->getRareFreeCall() != 0;
            }
            return 0;
        default: return 0;
    }
}

int GameControl::afterNotify(uint32_t code, uint32_t result, const void* data) {
    processMissionEvent(code, result, data);
    if (code == kCmdGetActivityStoryStatus && result == kErrNone) noteDayTurn();
    if (code == kCmdGetSignInfor && result == kErrNone) noteServerDay();
    resyncAfterEntry(code, result);
    if (code == kCmdBuyProps && result == kErrNone) MallPool::getMallPool()->updateStrengthPrice();
    return 0;
}

// A gift's row shows its sender, who may no longer be a friend.
void GameControl::lookUpStrangers() {
    const StrengthMailManage& mails = *StrengthMailManage::getManage();
    IdList strangers;
    for (int i = 0; i < mails.getMailCount(); ++i) {
        const uint32_t sender = mails.getMail(i)->getUserId();
        if (!FriendListManage::getManage()->getFriendById(FriendInfo::kFriendTypeFriend, sender)) {
            strangers.push_back(sender);
        }
    }
    if (!strangers.empty()) sendOfItsOwn([&] { getStrangerList(strangers); });
}

int GameControl::getStrangerList(const IdList& userIds) {
    return request(kCmdGetStrangerList, MainControl::getStrangerList, userIds);
}

int GameControl::updateForForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) {
    const auto life = watchLife();
    for (RZDrawLayer* layer : snapshotLayers()) {
        auto* screen = dynamic_cast<GameNotify*>(layer);
        if (!screen) continue;
        int answer = 0;
        {
            const SendingAs acting(layer);
            answer = screen->updateForm(tag, sub, type, value, data);
        }
        if (answer == kConsumed) return kConsumed;
        if (life.expired()) break;
    }
    return 0;
}
