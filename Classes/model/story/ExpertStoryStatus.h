// The player's progress through one expert story.
#pragma once

#include <cstdint>

#include "model/story/StoryStatus.h"

class ExpertStoryStatus : public StoryStatus {
public:
    // Also derives the totals, so store the story's sections first.
    void setResId(uint32_t storyId);
};
