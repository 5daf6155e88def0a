/*
 * Totals an expert story by passing the expert star lookup to derive.
 */
#include "model/story/ExpertStoryStatus.h"

#include "model/story/StatusManage.h"

void ExpertStoryStatus::setResId(uint32_t storyId) {
    derive(storyId, [](uint32_t id) { return StatusManage::getStatusManage()->getExpertSectionStar(id); });
}
