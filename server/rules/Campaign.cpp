#include "server/rules/Campaign.h"

#include <ranges>

#include "config/ResPool.h"
#include "config/story/MonsterRes.h"
#include "config/story/SectionRes.h"
#include "config/story/StoryRes.h"
#include "config/story/StoryResCfg.h"
#include "config/story/TroopRes.h"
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

// How many drops of an id, and how much of it, at most.
struct Yield {
    uint64_t drops = 0;
    uint64_t amount = 0;

    bool covers(const Yield& reported, uint32_t runs) const {
        return reported.drops <= drops * runs && reported.amount <= amount * runs;
    }
};

struct SectionYield {
    Yield all;
    std::map<uint32_t, Yield> byDrop;
};

// Weights do not bound the table: while the tutorial passes over an entry, the roll falls to those after it.
SectionYield yieldOf(uint32_t sectionId) {
    SectionYield yield;
    const SectionRes* section = ResPool::getSectionResPool()->getRes(sectionId);
    for (uint32_t troopId : section ? section->getTroopId() : kNone) {
        const TroopRes* troop = ResPool::getTroopResPool()->getRes(troopId);
        for (uint32_t monsterId : troop ? troop->getMonsterList() : kNone) {
            const MonsterRes* monster = ResPool::getMonsterResPool()->getRes(monsterId);
            if (!monster) continue;
            const auto& ids = monster->getDropItemList();
            const auto& amounts = monster->getPerItemAmountList();
            const size_t entries = std::min({ids.size(), amounts.size(), monster->getPerItemWeightList().size()});
            if (entries == 0) continue;
            Counts most;
            for (size_t i = 0; i < entries; ++i) most[ids[i]] = std::max(most[ids[i]], amounts[i]);
            for (auto [id, amount] : most) {
                ++yield.byDrop[id].drops;
                yield.byDrop[id].amount += amount;
            }
            ++yield.all.drops;
            yield.all.amount += std::ranges::max(std::views::values(most));
        }
    }
    return yield;
}

bool isConditionOf(UnlockFunctionRes::FunctionType function, uint32_t section) {
    const UnlockFunctionRes::Condition passing{UnlockFunctionRes::kUnlockBySection, section};
    return std::ranges::any_of(ResPool::getUnlockResPool()->getAll(), [&](const UnlockFunctionRes* row) {
        return row->getFunctionType() == function && holds(row->getDesVet(), passing);
    });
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

std::vector<uint32_t> foughtSections(const Player& player, uint32_t section) {
    const StoryResCfg& rules = *ResPool::getStoryResCfg();
    std::vector<uint32_t> sections = {section};
    if (player.guideStep < kGuideFinished) sections.push_back(rules.getGuideDropSectionId());
    if (!isUnlocked(player, UnlockFunctionRes::kFunctionFirstEquipment) &&
        std::ranges::any_of(sections, [](uint32_t fought) {
            return isConditionOf(UnlockFunctionRes::kFunctionFirstEquipment, fought);
        })) {
        sections.push_back(rules.getGuideDropEquSectionId());
    }
    return sections;
}

bool mayHaveDropped(std::span<const uint32_t> sections, uint32_t runs, std::span<const ReportedDrop> drops) {
    SectionYield reported;
    for (const ReportedDrop& drop : drops) {
        for (Yield* yield : {&reported.all, &reported.byDrop[drop.id]}) {
            ++yield->drops;
            yield->amount += drop.amount;
        }
    }
    return std::ranges::any_of(sections, [&](uint32_t section) {
        const SectionYield most = yieldOf(section);
        return most.all.covers(reported.all, runs) && std::ranges::all_of(reported.byDrop, [&](const auto& entry) {
                   const Yield* yield = entryIn(most.byDrop, entry.first);
                   return yield && yield->covers(entry.second, runs);
               });
    });
}

}  // namespace server
