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
// Keeps the best stars, and opens the next story by the rule that the client applies for itself.
void passSection(Player& player, uint32_t story, uint32_t section, uint32_t stars);

}  // namespace server
