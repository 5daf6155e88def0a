/*
 * Finds a skill's text by level and its effect record by step, with a fallback for an index out of
 * range.
 */
#include "config/skill/SkillRes.h"

#include "config/ResPool.h"
#include "config/skill/SkillEffectRes.h"

const std::string& SkillRes::getDescription(uint32_t level) const {
    // Static, because a reference to it is returned.
    static const std::string kNone = "无";
    return level < kSkillLevelCount ? m_row.description[level] : kNone;
}

SkillEffectRes* SkillRes::getSkillEffect(uint32_t step) const {
    const auto* pool = ResPool::getSkillEffectResPool();
    return pool && step < m_row.skillEffectList.size() ? pool->getRes(m_row.skillEffectList[step]) : nullptr;
}
