/*
 * Totals a normal story by passing the normal star lookup to derive.
 */
#include "model/story/NormalStoryStatus.h"

#include "model/story/StatusManage.h"

void NormalStoryStatus::setResId(uint32_t storyId) {
    derive(storyId, [](uint32_t id) { return StatusManage::getStatusManage()->getNormalSectionStar(id); });
}
