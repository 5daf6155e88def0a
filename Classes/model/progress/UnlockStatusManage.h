// Which functions are open, by player level, VIP level or a passed section.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/player/UnlockFunctionRes.h"
#include "model/progress/UnlockStatus.h"
#include "stage/base/RefMap.h"
#include "stage/base/RefPtr.h"

class UnlockStatusManage {
public:
    static void init();
    static void destroy();
    static UnlockStatusManage* getUnlockStatusManage();

    // Rebuilds every status from the configuration and the player's state.
    void initData();
    // Null when no record names the function.
    UnlockStatus* getUnlockStatus(uint32_t functionType) const;
    // False too when no record names the function.
    bool isOpen(uint32_t functionType) const;
    static bool isLVorVipAchieve(uint32_t targetType, uint32_t value);

    // Opens and returns the functions with exactly this condition, so call it once for every level gained.
    std::vector<UnlockFunctionRes::FunctionType> flushUnlockStatus(UnlockFunctionRes::UnlockTargetType targetType,
                                                                   uint32_t value);
    // Of the functions given, in the order that `flushUnlockStatus` opens them, those with exactly this condition; for
    // telling which of the functions closed before a state was fetched again it has opened.
    std::vector<UnlockFunctionRes::FunctionType> opensAmong(const std::vector<UnlockFunctionRes::FunctionType>& closed,
                                                            UnlockFunctionRes::UnlockTargetType targetType,
                                                            uint32_t value) const;
    std::vector<UnlockFunctionRes::FunctionType> getClosed() const;

private:
    static stage::RefPtr<UnlockStatus> createStatus(const UnlockFunctionRes& res);
    static bool hasCondition(const UnlockStatus& status, const UnlockFunctionRes::Condition& condition);

    static std::unique_ptr<UnlockStatusManage> sm_manage;

    stage::RefMap<uint32_t, UnlockStatus> m_statuses;
};
