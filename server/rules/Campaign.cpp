#include "server/rules/Campaign.h"

#include "config/ResPool.h"
#include "config/story/SectionRes.h"
#include "config/story/StoryRes.h"
#include "config/story/StoryResCfg.h"
#include "server/rules/Calendar.h"
#include "server/rules/Inventory.h"
#include "server/rules/Progress.h"

namespace server {
namespace {

const std::vector<uint32_t> kNone;

bool isReached(const Player& player, uint32_t story, uint32_t section) {
    for (uint32_t earlier : sectionsOf(story)) {
        if (earlier == section) return true;
        if (countIn(player.stars, earlier) == 0) break;
    }
    return false;
}

bool isOpen(const Player& player, uint32_t story, uint32_t section, Time now) {
    const StoryType type = storyType(story);
    if (type == kStoryActivity) {
        return isUnlocked(player, UnlockFunctionRes::kFunctionActivityStory) && isActivityOpen(story, now);
    }
    if (type == kStoryExpert && !isUnlocked(player, UnlockFunctionRes::kFunctionExpertStory)) return false;
    return holds(openStories(player, type), story) && isReached(player, story, section);
}

// The expert campaign stays behind the normal one until that is open to its end.
bool mayOpenExpertStory(const Player& player) {
    bool isNormalAllOpen = player.openNormalStories >= storiesOf(kStoryNormal).size();
    return player.openExpertStories + (isNormalAllOpen ? 0 : 1) < player.openNormalStories;
}

}  // namespace

StoryType storyType(uint32_t story) {
    for (StoryType type : {kStoryNormal, kStoryExpert, kStoryActivity}) {
        if (holds(storiesOf(type), story)) return type;
    }
    return kStoryNone;
}

const std::vector<uint32_t>& storiesOf(StoryType type) {
    const StoryResCfg& rules = *ResPool::getStoryResCfg();
    switch (type) {
        case kStoryNormal: return rules.getNormalStoryList();
        case kStoryExpert: return rules.getExpertStoryList();
        case kStoryActivity: return rules.getActivityStoryList();
        default: return kNone;
    }
}

const std::vector<uint32_t>& sectionsOf(uint32_t story) {
    const StoryRes* record = ResPool::getStoryResPool()->getRes(story);
    return record ? record->getSectionList() : kNone;
}

std::span<const uint32_t> openStories(const Player& player, StoryType type) {
    std::span<const uint32_t> stories = storiesOf(type);
    size_t count = type == kStoryNormal ? player.openNormalStories : player.openExpertStories;
    return stories.first(std::min(count, stories.size()));
}

bool isActivityOpen(uint32_t story, Time now) {
    const auto& stories = storiesOf(kStoryActivity);
    auto index = std::ranges::find(stories, story) - stories.begin();
    return index == 0 || (Date(now).dayNumber + index) % 2 == 0;
}

uint32_t triesPerDay(StoryType type) {
    const StoryResCfg& rules = *ResPool::getStoryResCfg();
    return type == kStoryExpert ? rules.getExpertStoryMaxNumber() : rules.getActivityStoryMaxNumber();
}

uint32_t triesLeft(const Player& player, StoryType type, uint32_t section) {
    return triesPerDay(type) - std::min(triesPerDay(type), countIn(player.today.sectionRuns, section));
}

uint32_t normalStars(const Player& player) {
    uint32_t stars = 0;
    for (uint32_t story : openStories(player, kStoryNormal)) {
        for (uint32_t section : sectionsOf(story)) stars += countIn(player.stars, section);
    }
    return stars;
}

Result checkEntry(const Player& player, uint32_t story, uint32_t section, uint32_t runs, Time now) {
    const StoryType type = storyType(story);
    const SectionRes* record = ResPool::getSectionResPool()->getRes(section);
    if (type == kStoryNone || !record || !holds(sectionsOf(story), section)) return kFailed;
    if (!isOpen(player, story, section, now)) return kLocked;
    if (type != kStoryNormal && triesLeft(player, type, section) < runs) return kFailed;
    uint64_t points = uint64_t{record->getNeedStrength()} * runs;
    return counter(player, kPropsStrength) / kStaminaPerPoint < points ? kTooLittleStamina : kOk;
}

void passSection(Player& player, uint32_t story, uint32_t section, uint32_t stars) {
    player.stars[section] = std::max(player.stars[section], stars);

    const StoryType type = storyType(story);
    if (type != kStoryNormal && type != kStoryExpert) return;
    auto open = openStories(player, type);
    bool endsNewestStory = story == open.back() && section == sectionsOf(story).back();
    if (!endsNewestStory || open.size() == storiesOf(type).size()) return;
    if (type == kStoryNormal) {
        ++player.openNormalStories;
    } else if (mayOpenExpertStory(player)) {
        ++player.openExpertStories;
    }
}

}  // namespace server
