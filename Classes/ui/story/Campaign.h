#pragma once

// What the campaign's screens share.

#include <cstdint>
#include <string>

#include "config/GameEnums.h"
#include "stage/base/Color.h"
#include "stage/base/Geometry.h"

class BattleStatus;
class Friend;
class LineupStatus;
struct LineupPoint;
namespace stage {
class Node;
}

namespace campaign {

inline constexpr stage::Color3 kGrey{176, 176, 176};
inline constexpr const char* kCardBack = "UIPVERes/kapaibeimian.png";

BattleStatus& battle();
LineupStatus& lineup();

// The kind of the story, `gap`, and the section's name.
std::string getSectionTitle(uint32_t storyId, uint32_t sectionId, const char* gap);
// Checks stamina and both bags, in this order, and shows the box of the first that falls short.
bool checkReadyFor(uint32_t sectionId, uint32_t runs = 1);
// Keeps the three places that know the assist in step; null for none.
void setAssist(Friend* assist);
// Today's tries left at an expert or activity section; 0 for a normal one, or one that the state does not list.
uint32_t getTriesLeft(StoryType type, uint32_t sectionId);

// An activity story opens and closes by the server's clock; this is where it stands by now.
struct ActivityState {
    bool open = false;
    uint32_t minutesLeft = 0;
    bool overdue = false;  // its time has run out since the server last spoke
};
ActivityState getActivityState(uint32_t storyId);

// Adds the mark of a formation's slot to a board whose hindmost row lies at `baseY`, and returns where it went.
stage::Vec2 addSlotMark(stage::Node* board, uint32_t lineupId, const LineupPoint& point, float baseY);

}  // namespace campaign
