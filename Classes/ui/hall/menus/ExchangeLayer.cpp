#include "ui/hall/menus/ExchangeLayer.h"

#include <algorithm>
#include <utility>

#include "control/GameControl.h"
#include "control/game/Shortcuts.h"
#include "model/ModelNotifyId.h"
#include "ui/common/DataWait.h"
#include "ui/common/Resync.h"

using shortcuts::game;

namespace {

bool isCodeCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

}  // namespace

bool ExchangeLayer::init() {
    if (!RZDrawLayer::init()) return false;
    addBox({.title = "UIProps/libaoduihuan_wenzi.png",
            .fieldPicture = "UIFriendsRes/haoyouqianming_heikuang.png",
            .fieldRise = 35,
            .placeholder = "请输入兑换码",
            .maxLength = 20});
    return true;
}

void ExchangeLayer::comfirmTouchEvent(const std::string& code) {
    if (!std::ranges::all_of(code, isCodeCharacter))
        return game().loadMsgNotify(MsgNotify::kOk, "请输入正确的兑换码！");
    // What a request already under way brings may come before the link goes, when it could not be told from the code's
    // gifts either: a code sent beside one is not credited after a loss.
    const bool othersUnderWay = std::ranges::any_of(DataWait::getDataWait()->getCmdCodes(), Holdings::mayAdd);
    m_before = othersUnderWay ? std::nullopt : std::optional(Holdings::now());
    game().postExchangeCode(code);
}

void ExchangeLayer::cancleTouchEvent() {
    game().closeCoveredPopup(this);
}

int ExchangeLayer::updateNotify(int code, int result, const void* data) {
    if (code == kNotifyResynced) {
        const ResyncNotice& notice = kit::getResyncNotice(data);
        const SentRequest* sent = notice.findSent(this, kCmdExchangeCode);
        if (!m_before || !sent) return 0;
        // The answer that listed the gifts went with the link, but the fetched state holds them, unless another
        // request in flight may have brought what came. A code that the server never took brought nothing, and stays
        // in the field to be sent again; so does one whose gifts cannot be told apart.
        const Holdings before = *std::exchange(m_before, std::nullopt);
        if (Holdings::othersMayHaveAdded(notice, *sent)) return 0;
        const GainedItemMap gained = before.gainedSince();
        if (!gained.empty()) showGained(gained);
        return 0;
    }
    if (code != kCmdExchangeCode) return 0;
    m_before.reset();
    if (result == 0 && data) showGained(*static_cast<const GainedItemMap*>(data));
    return 0;
}

void ExchangeLayer::showGained(const GainedItemMap& gained) {
    game().loadBagOpenLayer(gained, "礼包", true);
}
