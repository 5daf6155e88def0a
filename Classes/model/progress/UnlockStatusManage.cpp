/*
 * Keeps an open-or-closed status per function type from the unlock configuration and answers
 * whether a function is open. initData builds the statuses from the player's levels and passed
 * sections, so the configuration, the player and StatusManage have to be ready before it runs.
 * After that, flushUnlockStatus moves statuses from closed to open as single events arrive, while
 * opensAmong tests a given list of functions against an event and changes nothing. Both match the
 * event against the configuration record through hasCondition.
 */
#include "model/progress/UnlockStatusManage.h"

#include <algorithm>

#include "config/ResPool.h"
#include "config/player/UnlockFunctionRes.h"
#include "model/Model.h"
#include "model/player/GMPlayer.h"
#include "model/progress/UnlockStatus.h"
#include "model/story/StatusManage.h"

std::unique_ptr<UnlockStatusManage> UnlockStatusManage::sm_manage;

void UnlockStatusManage::init() {
    // A second call replaces the instance and drops its statuses, so pointers taken earlier go
    // stale and initData has to run again.
    sm_manage = std::make_unique<UnlockStatusManage>();
}

void UnlockStatusManage::destroy() {
    sm_manage.reset();
}

UnlockStatusManage* UnlockStatusManage::getUnlockStatusManage() {
    return sm_manage.get();
}

void UnlockStatusManage::initData() {
    m_statuses.clear();
    for (const UnlockFunctionRes* res : ResPool::getUnlockResPool()->getAll()) {
        m_statuses.insert(res->getFunctionType(), createStatus(*res));
    }
}

stage::RefPtr<UnlockStatus> UnlockStatusManage::createStatus(const UnlockFunctionRes& res) {
    auto status = stage::makeRef<UnlockStatus>();
    status->setResId(res.getResId());
    status->setFunctionType(res.getFunctionType());
    status->setDescription(res.getDescription());
    // The conditions are alternatives: the first one met opens the function and ends the loop.
    // With level 20 or VIP 3 configured, a level 12 player with VIP 3 fails the first and opens by
    // the second.
    for (const auto& [type, value] : res.getDesVet()) {
        if (type == UnlockFunctionRes::kUnlockByLevel) status->setUnlockLV(value);
        const bool isSection = type == UnlockFunctionRes::kUnlockBySection;
        // A section without a stored status counts as not passed, so the section statuses must be
        // in StatusManage before this runs.
        status->setIsOpen(isSection ? StatusManage::getStatusManage()->isPassSection(value)
                                    : isLVorVipAchieve(type, value));
        if (status->getIsOpen()) break;
    }
    return status;
}

UnlockStatus* UnlockStatusManage::getUnlockStatus(uint32_t functionType) const {
    return m_statuses.at(functionType);
}

bool UnlockStatusManage::isOpen(uint32_t functionType) const {
    const UnlockStatus* status = getUnlockStatus(functionType);
    return status && status->getIsOpen();
}

// Compares with "at least", which suits a rebuild from the current state: level 15 meets a
// condition of 10. A section condition gives false here, which is why createStatus handles that
// type itself.
bool UnlockStatusManage::isLVorVipAchieve(uint32_t targetType, uint32_t value) {
    const GMPlayer& player = *Model::getModel()->getPlayer();
    if (targetType == UnlockFunctionRes::kUnlockByLevel) return player.getPlayerLv() >= value;
    if (targetType == UnlockFunctionRes::kUnlockByVip) return player.getVipLv() >= value;
    return false;
}

std::vector<UnlockFunctionRes::FunctionType> UnlockStatusManage::flushUnlockStatus(
    UnlockFunctionRes::UnlockTargetType targetType, uint32_t value) {
    // The event must equal a configured condition in both type and value. Going from level 9 to 12
    // and reporting only 12 would leave a function configured for level 10 closed.
    const UnlockFunctionRes::Condition event(targetType, value);
    std::vector<UnlockFunctionRes::FunctionType> opened;
    for (const auto& [function, status] : m_statuses) {
        // Open functions are skipped, so repeating an event returns an empty list instead of
        // announcing the same functions again.
        if (status->getIsOpen() || !hasCondition(*status, event)) continue;
        status->setIsOpen(true);
        opened.push_back(status->getFunctionType());
    }
    return opened;
}

std::vector<UnlockFunctionRes::FunctionType> UnlockStatusManage::opensAmong(
    const std::vector<UnlockFunctionRes::FunctionType>& closed, UnlockFunctionRes::UnlockTargetType targetType,
    uint32_t value) const {
    const UnlockFunctionRes::Condition event(targetType, value);
    std::vector<UnlockFunctionRes::FunctionType> opened;
    for (const auto& [function, status] : m_statuses) {
        // The current open flag is deliberately left out of the test: after a rebuild the function
        // may already be open, so the caller's list, taken with getClosed beforehand, stands in
        // for it.
        if (std::ranges::count(closed, status->getFunctionType()) != 0 && hasCondition(*status, event)) {
            opened.push_back(status->getFunctionType());
        }
    }
    return opened;
}

std::vector<UnlockFunctionRes::FunctionType> UnlockStatusManage::getClosed() const {
    std::vector<UnlockFunctionRes::FunctionType> closed;
    for (const auto& [function, status] : m_statuses) {
        if (!status->getIsOpen()) closed.push_back(status->getFunctionType());
    }
    return closed;
}

bool UnlockStatusManage::hasCondition(const UnlockStatus& status, const UnlockFunctionRes::Condition& condition) {
    const UnlockFunctionRes* res = ResPool::getUnlockResPool()->getRes(status.getResId());
    // A status whose record is not found matches no condition.
    return res && std::ranges::count(res->getDesVet(), condition) != 0;
}
