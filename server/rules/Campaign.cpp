/*
 * Judges battles by the configuration tables and the player's saved progress. Before a battle,
 * checkEntry finds the story's type, asks isOpen and ends in checkCost. After a win, passSection
 * stores the stars and raises the count of open stories, which openStories turns back into the
 * front part of the configured list, so that list's order is the order of unlocking. For reported
 * drops, foughtSections gives the candidate sections, and mayHaveDropped tests each one as a flow
 * problem. Of these functions only passSection changes the player.
 */
#include "server/rules/Campaign.h"

#include <algorithm>
#include <functional>
#include <map>
#include <ranges>

#include "config/ResPool.h"
#include "config/story/SectionRes.h"
#include "config/story/StoryRes.h"
#include "config/story/StoryResCfg.h"
#include "server/rules/Calendar.h"
#include "server/rules/Configuration.h"
#include "server/rules/Inventory.h"
#include "server/rules/Progress.h"

namespace server {
namespace {

const std::vector<uint32_t> kNone;

// The walk stops at the first section without stars, so a section is reached once all before it in
// the story have some. With sections 11, 12 and 13 and stars on 11 alone, 12 is reached and 13 is
// not.
bool isReached(const Player& player, uint32_t story, uint32_t section) {
    for (uint32_t earlier : sectionsOf(story)) {
        if (earlier == section) return true;
        if (countIn(player.stars, earlier) == 0) break;
    }
    return false;
}

bool isOpen(const Player& player, uint32_t story, uint32_t section, Time now) {
    const StoryType type = storyType(story);
    // An activity story depends on its unlock and the day alone; its sections need not be won in
    // order.
    if (type == kStoryActivity) {
        return isUnlocked(player, UnlockFunctionRes::kFunctionActivityStory) && isActivityOpen(story, now);
    }
    if (type == kStoryExpert && !isUnlocked(player, UnlockFunctionRes::kFunctionExpertStory)) return false;
    return holds(openStories(player, type), story) && isReached(player, story, section);
}

// The expert campaign stays behind the normal one until that is open to its end.
bool mayOpenExpertStory(const Player& player) {
    bool isNormalAllOpen = player.openNormalStories >= storiesOf(kStoryNormal).size();
    // With 3 normal stories open and more to come, a second expert story may open (1 + 1 < 3) but
    // not a third (2 + 1 < 3 fails). Once all normal stories are open, the expert count may grow
    // until it equals theirs.
    return player.openExpertStories + (isNormalAllOpen ? 0 : 1) < player.openNormalStories;
}

// One kind of enemy of a section: the most of each drop id that his table gives, and how often he stands there.
struct EnemyKind {
    Counts most;
    uint64_t count = 0;
};

// Weights do not bound the table: while the tutorial passes over an entry, the roll falls to those after it.
std::vector<EnemyKind> enemiesOf(uint32_t sectionId) {
    std::map<Counts, uint64_t> kinds;
    for (const MonsterRes* monster : monstersOf(sectionId)) {
        const auto& ids = monster->getDropItemList();
        const auto& amounts = monster->getPerItemAmountList();
        const size_t entries = std::min({ids.size(), amounts.size(), monster->getPerItemWeightList().size()});
        Counts most;
        // An id listed twice, with amounts 2 and 5, counts as 5, since one enemy leaves a single
        // entry. Lists of unequal length are read only as far as the shortest.
        for (size_t i = 0; i < entries; ++i) most[ids[i]] = std::max(most[ids[i]], amounts[i]);
        // Enemies with equal tables become one kind, which keeps the flow graph small. Those
        // without drops are left out, so they do not raise the number of possible drops.
        if (!most.empty()) ++kinds[most];
    }
    std::vector<EnemyKind> enemies;
    for (auto& [most, count] : kinds) enemies.push_back({most, count});
    return enemies;
}

// The most units that can flow from the first node to the last, by the capacities between them.
uint64_t maxFlow(std::vector<std::vector<uint64_t>> capacity) {
    const size_t nodes = capacity.size();
    uint64_t flow = 0;
    for (;;) {
        // A breadth-first search for a path with capacity left; the value nodes marks a node not
        // yet visited. The graph needs at least two nodes, or the loop would never end.
        std::vector<size_t> from(nodes, nodes);
        std::vector<size_t> queue = {0};
        from[0] = 0;
        for (size_t next = 0; next < queue.size() && from[nodes - 1] == nodes; ++next) {
            for (size_t to = 0; to < nodes; ++to) {
                if (from[to] == nodes && capacity[queue[next]][to] > 0) {
                    from[to] = queue[next];
                    queue.push_back(to);
                }
            }
        }
        if (from[nodes - 1] == nodes) return flow;
        uint64_t step = UINT64_MAX;
        for (size_t to = nodes - 1; to != 0; to = from[to]) step = std::min(step, capacity[from[to]][to]);
        for (size_t to = nodes - 1; to != 0; to = from[to]) {
            capacity[from[to]][to] -= step;
            // The way back gains what the way forward loses, so a later path can move drops
            // already assigned to another kind of enemy.
            capacity[to][from[to]] += step;
        }
        flow += step;
    }
}

// Whether each drop can be laid on a fallen enemy whose table holds it, at no more than one for each enemy and run.
// Drops that the same kinds of enemy can leave are alike, so they flow together to those kinds.
bool mayHaveLeft(const std::vector<EnemyKind>& enemies, uint32_t runs, std::span<const ReportedDrop> drops) {
    uint64_t fallen = 0;
    for (const EnemyKind& kind : enemies) fallen += kind.count * runs;
    if (drops.size() > fallen) return false;

    std::map<std::vector<bool>, uint64_t> alike;
    for (const ReportedDrop& drop : drops) {
        std::vector<bool> leavers(enemies.size());
        for (size_t kind = 0; kind < enemies.size(); ++kind) {
            const uint32_t* most = entryIn(enemies[kind].most, drop.id);
            // A smaller amount than the table's greatest is accepted too, as the kinds keep only
            // the maximum for each id.
            leavers[kind] = most && *most >= drop.amount;
        }
        if (std::ranges::none_of(leavers, std::identity())) return false;
        ++alike[leavers];
    }

    // The source, each group of alike drops, each kind of enemy, the sink.
    const size_t firstKind = 1 + alike.size();
    const size_t sink = firstKind + enemies.size();
    std::vector<std::vector<uint64_t>> capacity(sink + 1, std::vector<uint64_t>(sink + 1));
    size_t group = 1;
    for (const auto& [leavers, count] : alike) {
        capacity[0][group] = count;
        for (size_t kind = 0; kind < enemies.size(); ++kind) {
            if (leavers[kind]) capacity[group][firstKind + kind] = count;
        }
        ++group;
    }
    for (size_t kind = 0; kind < enemies.size(); ++kind) capacity[firstKind + kind][sink] = enemies[kind].count * runs;
    // Every drop must reach the sink. Take kind A with 2 enemies, kind B with 1, and one run:
    // three drops that only A can leave pass the count check (3 fallen), but the flow is 2, so
    // they are refused. An empty report gives 0 == 0 and passes.
    return maxFlow(std::move(capacity)) == drops.size();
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
    // The saved count may exceed the configured list, and first() must not be asked for more than
    // there is.
    return stories.first(std::min(count, stories.size()));
}

bool isActivityOpen(uint32_t story, Time now) {
    const auto& stories = storiesOf(kStoryActivity);
    auto index = std::ranges::find(stories, story) - stories.begin();
    // The story at index 1 is open on odd day numbers, the one at index 2 on even ones. An
    // unlisted story would get the list's length as its index, so the caller has to check the type
    // first.
    return index == 0 || (Date(now).dayNumber + index) % 2 == 0;
}

uint32_t triesPerDay(StoryType type) {
    const StoryResCfg& rules = *ResPool::getStoryResCfg();
    return type == kStoryExpert ? rules.getExpertStoryMaxNumber() : rules.getActivityStoryMaxNumber();
}

uint32_t triesLeft(const Player& player, StoryType type, uint32_t section) {
    // Runs beyond the limit are cut to it before subtracting, as the unsigned result would wrap: 5
    // runs of 3 allowed leave 0.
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
    return checkCost(player, story, section, runs);
}

Result checkCost(const Player& player, uint32_t story, uint32_t section, uint32_t runs) {
    const StoryType type = storyType(story);
    const SectionRes* record = ResPool::getSectionResPool()->getRes(section);
    if (!record) return kFailed;
    if (type != kStoryNormal && triesLeft(player, type, section) < runs) return kFailed;
    // Widened before multiplying, so a large number of runs cannot overflow. The division below
    // drops a part of a point, so stamina one unit short of 10 points pays for 9.
    uint64_t points = uint64_t{record->getNeedStrength()} * runs;
    return counter(player, kPropsStrength) / kStaminaPerPoint < points ? kTooLittleStamina : kOk;
}

void passSection(Player& player, uint32_t story, uint32_t section, uint32_t stars) {
    player.stars[section] = std::max(player.stars[section], stars);

    const StoryType type = storyType(story);
    if (type != kStoryNormal && type != kStoryExpert) return;
    auto open = openStories(player, type);
    // Only the last section of the newest open story can open another. If an expert win comes
    // while the normal campaign is too far behind, nothing opens, but winning that section again
    // later repeats the test. At least one story of the type must be open here, because back()
    // needs an element.
    bool endsNewestStory = story == open.back() && section == sectionsOf(story).back();
    if (!endsNewestStory || open.size() == storiesOf(type).size()) return;
    if (type == kStoryNormal) {
        ++player.openNormalStories;
    } else if (mayOpenExpertStory(player)) {
        ++player.openExpertStories;
    }
}

// The client fights the stand-in from the lesson's step up to its first win, whatever was won before; on a login it
// takes the lesson's section passed as that win, and after it an earlier version may have stored the growth lesson's
// step on praising a win that the server refused.
bool fightsFirstWinStandIn(const Player& player) {
    if (player.guideStep < kGuideStory || player.guideStep >= kGuideFinished) return false;
    const uint32_t lessonSection = sectionsOf(storiesOf(kStoryNormal).front()).front();
    return player.guideStep <= kGuideFirstWin || countIn(player.stars, lessonSection) == 0;
}

std::vector<uint32_t> foughtSections(const Player& player, const Battle& battle) {
    const StoryResCfg& rules = *ResPool::getStoryResCfg();
    std::vector<uint32_t> sections = {battle.section};
    // What the battle itself recorded decides; the player's present state is asked only when the
    // battle holds no answer.
    const bool isFirstWin = battle.standIn == Battle::kStandInUntold ? fightsFirstWinStandIn(player)
                                                                     : battle.standIn == Battle::kFirstWinStandIn;
    if (isFirstWin) sections.push_back(rules.getGuideDropSectionId());
    // This follows the first-win step because the section added there may itself be the one that
    // unlocks the equipment.
    if (!isUnlocked(player, UnlockFunctionRes::kFunctionFirstEquipment) &&
        std::ranges::any_of(sections, [](uint32_t fought) {
            return isConditionOf(UnlockFunctionRes::kFunctionFirstEquipment, fought);
        })) {
        sections.push_back(rules.getGuideDropEquSectionId());
    }
    return sections;
}

bool mayHaveDropped(std::span<const uint32_t> sections, uint32_t runs, std::span<const ReportedDrop> drops) {
    // All drops must fit one and the same section; a report that mixes the drops of two candidates
    // is refused unless one of them could have left everything.
    return std::ranges::any_of(sections,
                               [&](uint32_t section) { return mayHaveLeft(enemiesOf(section), runs, drops); });
}

}  // namespace server
