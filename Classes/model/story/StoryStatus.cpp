/*
 * Walks the story's configured sections and adds up their stars, read through the lookup that the
 * subclass supplies.
 */
#include "model/story/StoryStatus.h"

#include "config/ResPool.h"
#include "config/story/StoryRes.h"
#include "config/story/StoryResCfg.h"

void StoryStatus::derive(uint32_t storyId, uint32_t (*starsOfSection)(uint32_t sectionId)) {
    m_resId = storyId;
    m_isPass = true;
    // Reset first, so that deriving again does not add to the earlier totals.
    m_passStar = 0;
    m_maxStar = 0;
    const StoryRes* story = ResPool::getStoryResPool()->getRes(storyId);
    if (!story) return;
    for (const uint32_t sectionId : story->getSectionList()) {
        const uint32_t stars = starsOfSection(sectionId);
        // One section without stars makes the story unpassed for good: 3, 2 and 0 stars total 5
        // but do not pass, while 1, 1 and 1 do.
        m_isPass = m_isPass && stars != 0;
        m_passStar += stars;
        m_maxStar += StoryResCfg::getMaxStar();
    }
}
