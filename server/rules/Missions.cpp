/*
 * Works out how far a player has come with tasks and invitation rewards, and which of them can be
 * claimed. Goals are computed afresh on each call, from the player's state or from missionCounts,
 * which countDeed raises and resetDailyMissions clears for the daily tasks. A claim on record
 * settles a task's status before its progress is looked at.
 */
#include "server/rules/Missions.h"

#include "config/welfare/FriendAwardRes.h"
#include "server/rules/Campaign.h"
#include "server/rules/Configuration.h"
#include "server/rules/Inventory.h"
#include "server/rules/Progress.h"

namespace server {
namespace {

// Whatever is not a normal mission counts as daily, activity chests included.
bool isDaily(const MissionRes& mission) {
    return mission.getMissionType() != MissionRes::kMissionNormal;
}

// Some targets are read off the player's state; the rest are counted as they happen.
size_t progressOf(const Player& player, const MissionRes& mission) {
    // Comes before the switch, so a chest follows the activity points whatever its target type
    // says.
    if (mission.getMissionType() == MissionRes::kMissionActivityChest) return counter(player, kPropsActivePoint);

    const uint32_t parameter = mission.getMissionParam();
    // Converted to a plain number because the cases come from two enums.
    switch (uint32_t{mission.getTargetType()}) {
        case kTargetLoginDays: return isDaily(mission) ? 1 : player.loginDays;
        case kTargetVipLevel: return vipLevel(player);
        case MissionRes::kTargetPlayerLevel: return player.level;
        case kTargetFriends: return player.friends.size();
        case kTargetStars: return normalStars(player);
        case kTargetActivityPoints: return counter(player, kPropsActivePoint);
        case kTargetSectionStarred: return countIn(player.stars, parameter);
        case kTargetHeroesOfQuality:
            return std::ranges::count_if(player.heroes, [&](const auto& entry) {
                const OwnedHero& hero = entry.second;
                return hero.quality >= parameter && heroKind(hero.kind).getHeroType() == HeroRes::kHeroFighter;
            });
        // Counted under the mission's id, not its type, so a daily task can be reset without
        // touching a lasting one of the same type.
        default: return countIn(player.missionCounts, mission.getResId());
    }
}

Goal goal(uint32_t id, size_t progress, uint32_t target) {
    // A target of 0 would otherwise be claimable without any progress.
    target = std::max(target, 1u);
    // The count stops at the target: 7 of 5 is shown as 5 and claimable, 3 of 5 as 3 and open.
    return progress >= target ? Goal{id, target, Goal::kClaimable} : Goal{id, static_cast<uint32_t>(progress)};
}

}  // namespace

Goal missionGoal(const Player& player, const MissionRes& mission) {
    const uint32_t id = mission.getResId();
    // Shows the full target, since the progress may have dropped after the claim, as when heroes
    // are sold.
    if (player.claimedMissions.contains(id)) return {id, mission.getProgress(), Goal::kClaimed};
    return goal(id, progressOf(player, mission), mission.getProgress());
}

std::vector<Goal> missionGoals(const Player& player) {
    std::vector<Goal> goals;
    for (const MissionRes* mission : ResPool::getMissionResPool()->getAll()) {
        Goal goal = missionGoal(player, *mission);
        if (goal.status != Goal::kClaimed || !mission->getIsDelete()) goals.push_back(goal);
    }
    return goals;
}

void countDeed(Player& player, uint32_t targetType, uint32_t amount) {
    for (const MissionRes* mission : ResPool::getMissionResPool()->getAll()) {
        if (mission->getTargetType() == targetType) credit(player.missionCounts[mission->getResId()], amount);
    }
}

void resetDailyMissions(Player& player) {
    for (const MissionRes* mission : ResPool::getMissionResPool()->getAll()) {
        if (!isDaily(*mission)) continue;
        player.missionCounts.erase(mission->getResId());
        // The claim must go along with the count, or the task would stay closed on the new day.
        player.claimedMissions.erase(mission->getResId());
    }
}

std::vector<Goal> inviteGoals(const Player& player) {
    std::vector<Goal> goals;
    for (const FriendAwardRes* award : ResPool::getFriendAwardResPool()->getAll()) {
        if (player.claimedInviteAwards.contains(award->getResId())) continue;
        // An award holds two numbers: the level an invitee must reach, and how many such invitees
        // it takes.
        auto hasTheLevel = [&](const auto& invitee) { return invitee.second >= award->getTargetParam(); };
        goals.push_back(
            goal(award->getResId(), std::ranges::count_if(player.invitees, hasTheLevel), award->getProgress()));
    }
    return goals;
}

}  // namespace server
