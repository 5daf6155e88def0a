/*
 * Answers questions that need data from outside the player record, namely the level table and the
 * unlock states, and writes the record to the log. The config pools and the unlock manager must
 * exist before these lookups, as their pointers are used without a test.
 */
#include "model/player/GMPlayer.h"

#include "config/ResPool.h"
#include "config/player/PlayerLevelRes.h"
#include "config/player/UnlockFunctionRes.h"
#include "model/progress/UnlockStatusManage.h"
#include "stage/base/Log.h"

// Scans the table for a matching level instead of using the level as an index, so gaps in the
// table are harmless; an unlisted level gives null.
PlayerLevelRes* GMPlayer::getPlayerLevelRes(int level) {
    for (PlayerLevelRes* res : ResPool::getPlayerLevelResPool()->getAll()) {
        if (res->getLevel() == static_cast<uint32_t>(level)) return res;
    }
    return nullptr;
}

int GMPlayer::getCurMaxSlaveCount() const {
    const UnlockStatusManage& unlocks = *UnlockStatusManage::getUnlockStatusManage();
    // Without a condition of its own the third place opens with the second.
    const auto third = unlocks.getUnlockStatus(UnlockFunctionRes::kFunctionBench3) ? UnlockFunctionRes::kFunctionBench3
                                                                                   : UnlockFunctionRes::kFunctionBench2;
    // Each open place adds 1. If only the first two are open and the third has no condition, the
    // third term repeats the second and the sum is 3.
    return unlocks.isOpen(UnlockFunctionRes::kFunctionBench1) + unlocks.isOpen(UnlockFunctionRes::kFunctionBench2) +
           unlocks.isOpen(third);
}

void GMPlayer::printPlayerInfo() const {
    stage::log("m_playerId:%s", m_playerId.c_str());
    // The session token is masked: the log tells only whether one is set.
    stage::log("m_clientId:%s", m_clientId.empty() ? "" : "***");
    stage::log("m_name:%s", m_name.c_str());
    stage::log("m_vipLv:%d", m_vipLv);
    stage::log("m_playerLv:%d", m_playerLv);
    stage::log("m_lvCurExp:%d", m_lvCurExp);
    stage::log("m_lvMaxExp:%d", m_lvMaxExp);
    stage::log("m_maxStrength:%d", m_maxStrength);
    stage::log("m_leaderAbility:%d", m_leaderAbility);
    stage::log("m_friendPoint:%d", m_friendPoint);
    stage::log("m_charm:%d", m_charm);
    stage::log("m_officalLv:%d", m_officalLv);
    stage::log("m_prestige:%d", m_prestige);
    stage::log("m_cardSoul:%d", m_cardSoul);
    stage::log("m_allHero:%d", getAllHeroCount());
    stage::log("m_masterHero:%d", getMasterHeroCount());
    stage::log("m_slaveHero:%d", getSlaveHeroCount());
    stage::log("m_equ:%d", getEquCount());
    for (const uint32_t equId : m_equ) stage::log("%d,%d", equId, getEquHeroId(equId));
}
