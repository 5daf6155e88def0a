/*
 * Helpers shared by the story screens: section titles, the check before a battle, the friend who
 * assists, the tries left, the state of timed stories and the marks on a lineup board. They keep
 * no state of their own and read or write the player's progress and the pools of records.
 */
#include "ui/story/Campaign.h"

#include "config/ResPool.h"
#include "config/story/LineupRes.h"
#include "config/story/SectionRes.h"
#include "control/GameControl.h"
#include "control/game/Shortcuts.h"
#include "model/battle/BattleStatus.h"
#include "model/battle/LineupStatus.h"
#include "model/friend/FriendManage.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "ui/common/item/BagFlow.h"
#include "ui/common/item/StaminaOffer.h"
#include "ui/common/layout/Builders.h"

using namespace shortcuts;

namespace campaign {

BattleStatus& battle() {
    return *progress().getBattleStatus();
}

LineupStatus& lineup() {
    return *progress().getLineupStatus();
}

std::string getSectionTitle(uint32_t storyId, uint32_t sectionId, const char* gap) {
    constexpr std::array kKinds = {"普通", "精英", "活动"};
    const StoryType kind = game().getStoryType(storyId);
    const SectionRes* section = ResPool::getSectionResPool()->getRes(sectionId);
    // The bound check comes before the array is read. A kind outside the three gives the error
    // text without a gap, and a missing section record leaves the name empty.
    return (kind < kKinds.size() ? std::string(kKinds[kind]) + gap : "错误") + (section ? section->getName() : "");
}

bool checkReadyFor(uint32_t sectionId, uint32_t runs) {
    // Only a lack of stamina is answered here, with an offer to buy some. On any other result the
    // bag check decides.
    if (BattleStatus::checkRuns(sectionId, runs) != BattleStatus::kStartNoStrength) return BagFlow::checkRoom();
    StaminaOffer::show();
    return false;
}

// The friend, his id and his hero's item id are kept in three places, so they are set together.
// Null clears the friend and sets both ids to 0, and a friend without a hero leaves only the hero
// id at 0.
void setAssist(Friend* assist) {
    FriendManage::getManage()->setBattleFriend(assist);
    battle().setFriendId(assist ? assist->getFriendId() : 0);
    lineup().setFriendHeroId(assist && assist->getHero() ? assist->getHero()->getItemId() : 0);
}

uint32_t getTriesLeft(StoryType type, uint32_t sectionId) {
    if (type == kStoryExpert) {
        const ExpertSectionStatus* section = progress().getExpertSectionStatus(sectionId);
        return section ? section->getRemainTimes() : 0;
    }
    if (type == kStoryActivity) {
        const ActivitySectionStatus* section = progress().getActivitySectionStatus(sectionId);
        return section ? section->getRemainTimes() : 0;
    }
    // Types other than these two have no count here and give 0, the same value as a missing
    // status.
    return 0;
}

ActivityState getActivityState(uint32_t storyId) {
    constexpr int64_t kSecondsPerMinute = 60;
    const ActivityStoryStatus* status = progress().getActivityStoryStatus(storyId);
    if (!status) return {};
    // Signed arithmetic lets the remaining time fall below zero, which is how an expired period is
    // recognised.
    const int64_t elapsed = static_cast<int64_t>(Model::getModel()->getRunTick()) - status->getRecTime();
    const int64_t left = status->getRemainTime() * kSecondsPerMinute - elapsed;
    // Once the time has run out, the recorded state is taken to have turned into its opposite. At
    // exactly 0 it still holds, with no minutes left.
    if (left < 0) return {.open = !status->getOpenStatus(), .overdue = true};
    // Part minutes are dropped: 10 minutes recorded 90 seconds ago leave 510 seconds, shown as 8
    // minutes.
    return {.open = status->getOpenStatus(), .minutesLeft = static_cast<uint32_t>(left / kSecondsPerMinute)};
}

stage::Vec2 addSlotMark(stage::Node* board, uint32_t lineupId, const LineupPoint& point, float baseY) {
    constexpr float kSideMargins = 135;
    constexpr int kLastColumn = 6;
    // The grid is measured by the card back, not by the mark's own picture, so all marks keep the
    // same spacing.
    const stage::Size card = kit::makePicture(kCardBack)->getContentSize();
    // The cast drops the fraction: a free width of 400 over 6 gives steps of 66.
    const auto columnStep = static_cast<uint32_t>((kit::kDesignWidth - kSideMargins - card.width) / kLastColumn);
    const auto rowStep = static_cast<uint32_t>(card.height + 35);
    // Rows count in half steps, so neighbouring columns can be staggered. With a card 100 high a
    // full step is 135, and row 2 lies 135 above baseY.
    const stage::Vec2 position((card.width + kSideMargins) / 2 + static_cast<float>(point.column * columnStep),
                               baseY + static_cast<float>(point.row * rowStep / 2));
    kit::addPicture(board, stage::format("UIPVERes/formatviewCar%u.png", lineupId), position);
    return position;
}

}  // namespace campaign
