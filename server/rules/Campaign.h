// Which stories and sections a player may fight, and what a win opens.
#pragma once

#include <span>

#include "server/player/Player.h"
#include "server/wire/Result.h"

namespace server {

StoryType storyType(uint32_t story);
const std::vector<uint32_t>& storiesOf(StoryType type);
const std::vector<uint32_t>& sectionsOf(uint32_t story);
// Of the normal or the expert campaign.
std::span<const uint32_t> openStories(const Player& player, StoryType type);
// The first activity story is always open; the others take turns by the day.
bool isActivityOpen(uint32_t story, Time now);

// Of a section of an expert or activity story.
uint32_t triesPerDay(StoryType type);
uint32_t triesLeft(const Player& player, StoryType type, uint32_t section);
uint32_t normalStars(const Player& player);

// Whether the player can fight the section that many times now.
Result checkEntry(const Player& player, uint32_t story, uint32_t section, uint32_t runs, Time now);
// Whether he still has the tries and the stamina for that many runs. A battle is paid at its end, so it checks them
// again then: a sweep may have spent them meanwhile.
Result checkCost(const Player& player, uint32_t story, uint32_t section, uint32_t runs);
// Keeps the best stars, and opens the next story by the rule that the client applies for itself.
void passSection(Player& player, uint32_t story, uint32_t section, uint32_t stars);

// A drop as the device reports it: the id of a drop record, and how much of it.
struct ReportedDrop {
    uint32_t id = 0;
    uint32_t amount = 0;
};

// Whether a battle begun now is the story lesson's, which the client fights against the stand-in of the first win.
bool fightsFirstWinStandIn(const Player& player);
// The sections whose enemies the battle may have set before the player: the tutorial has him fight stand-ins that are
// sure to yield what it needs.
std::vector<uint32_t> foughtSections(const Player& player, const Battle& battle);
// Whether that many battles against the enemies of one of the sections can have left these drops. The device rolls
// them, so only their bounds can be checked: each fallen enemy leaves at most one entry of its table.
bool mayHaveDropped(std::span<const uint32_t> sections, uint32_t runs, std::span<const ReportedDrop> drops);

}  // namespace server
