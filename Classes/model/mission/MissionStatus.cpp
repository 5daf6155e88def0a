/*
 * Ties progress to the config record; setResId() has to come before setCount(), which finds the
 * target through the stored id.
 */
#include "model/mission/MissionStatus.h"

#include <algorithm>

#include "config/ResPool.h"
#include "config/mission/MissionRes.h"

void MissionStatus::setResId(uint32_t resId) {
    const MissionRes* res = ResPool::getMissionResPool()->getRes(resId);
    m_resId = resId;
    m_targetType = res ? res->getTargetType() : MissionRes::TargetType{};
}

void MissionStatus::setCount(uint32_t count) {
    const MissionRes* res = m_resId == 0 ? nullptr : ResPool::getMissionResPool()->getRes(m_resId);
    const uint32_t target = res ? res->getProgress() : 0;
    // With a target of 10, a count of 12 is stored as 10; without a target it stays 12.
    m_count = target == 0 ? count : std::min(count, target);
}
