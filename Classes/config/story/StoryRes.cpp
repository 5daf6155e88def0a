/*
 * Works out a story's full star count: 10 sections at 3 stars give 30.
 */
#include "config/story/StoryRes.h"

#include "config/story/StoryResCfg.h"

uint32_t StoryRes::getAllStarCount() const {
    return getSectionCount() * StoryResCfg::getMaxStar();
}
