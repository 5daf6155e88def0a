/*
 * Reads the reward's target from its configuration record on each call, giving 0 when there is no
 * such record.
 */
#include "model/friend/FriendAwardStatus.h"

#include "config/ResPool.h"
#include "config/welfare/FriendAwardRes.h"

uint32_t FriendAwardStatus::getMaxCount() const {
    const FriendAwardRes* res = ResPool::getFriendAwardResPool()->getRes(m_resId);
    return res ? res->getProgress() : 0;
}
