// Which functions are open, and opening those whose condition has just been met.
#include "control/GameControl.h"

#include "control/game/Shortcuts.h"
#include "model/progress/UnlockStatus.h"
#include "model/progress/UnlockStatusManage.h"

using namespace shortcuts;

// Reports which functions are open and opens those whose condition is now met, with
// UnlockStatusManage holding the state. flushUnlockStatus handles a single condition and asks for
// the data a newly opened function needs; flushReachedUnlocks calls it for every level reached and
// for the section passed, and returns the first function opened.
bool GameControl::getIsUnlock(uint32_t functionId) const {
    return UnlockStatusManage::getUnlockStatusManage()->isOpen(functionId);
}

std::string GameControl::getUnlockDes(uint32_t functionId) const {
    const UnlockStatus* status = UnlockStatusManage::getUnlockStatusManage()->getUnlockStatus(functionId);
    return status ? status->getDescription() : "";
}

uint32_t GameControl::flushUnlockStatus(UnlockFunctionRes::UnlockTargetType type, uint32_t value) {
    const auto opened = UnlockStatusManage::getUnlockStatusManage()->flushUnlockStatus(type, value);
    sendOfItsOwn([&] {
        for (const auto function : opened) {
            // The friend lists are requested only when their function has just opened, not on
            // every flush.
            if (function == UnlockFunctionRes::kFunctionFriends) getFriendList();
            if (function == UnlockFunctionRes::kFunctionAssist) getOnlineFriendId();
        }
    });
    return opened.empty() ? UnlockFunctionRes::kFunctionNone : opened.front();
}

uint32_t GameControl::flushReachedUnlocks(uint32_t passedSectionId) {
    uint32_t first = UnlockFunctionRes::kFunctionNone;
    const auto flush = [&](UnlockFunctionRes::UnlockTargetType type, uint32_t value) {
        const uint32_t opened = flushUnlockStatus(type, value);
        // Later flushes still open their functions, but the first one found stays the result.
        if (first == UnlockFunctionRes::kFunctionNone) first = opened;
    };

    // A condition matches only its exact level, and one reply may bring several.
    for (uint32_t lv = 1; lv <= player().getPlayerLv(); ++lv) flush(UnlockFunctionRes::kUnlockByLevel, lv);
    // A VIP level of 0 makes no pass at all.
    for (uint32_t lv = 1; lv <= player().getVipLv(); ++lv) flush(UnlockFunctionRes::kUnlockByVip, lv);
    if (passedSectionId != 0) flush(UnlockFunctionRes::kUnlockBySection, passedSectionId);
    return first;
}
