// The task lists and their rewards.
#include "config/ResPool.h"
#include "server/commands/Claims.h"
#include "server/commands/Families.h"
#include "server/rules/Missions.h"

namespace server {
namespace {

Result listMissions(Request& request, std::initializer_list<MissionRes::MissionType> types) {
    std::vector<Goal> goals = missionGoals(request.player);
    // A goal carries no mission type, so each is looked up in the table by its id. What remains
    // keeps the order of missionGoals.
    std::erase_if(goals, [&](const Goal& goal) {
        return !holds(types, ResPool::getMissionResPool()->getRes(goal.id)->getMissionType());
    });
    request.out.list(goals, [&](const Goal& goal) { writeGoal(request.out, goal); });
    return kOk;
}

Result listDaily(Request& request) {
    return listMissions(request, {MissionRes::kMissionDaily});
}

Result listNormal(Request& request) {
    return listMissions(request, {MissionRes::kMissionNormal});
}

Result listActivity(Request& request) {
    // Both types come in one list, in the order of missionGoals and not grouped by type.
    return listMissions(request, {MissionRes::kMissionActivity, MissionRes::kMissionActivityChest});
}

Result claim(Request& request) {
    const MissionRes* mission = ResPool::getMissionResPool()->getRes(request.in.u32());
    // The status is worked out anew from the player, so a claim does not depend on what was last
    // listed. An id without a table row counts as open and ends in kNotClaimable.
    const Goal::Status status = mission ? missionGoal(request.player, *mission).status : Goal::kOpen;
    // Past this line mission is not null, because kClaimable can only have come from missionGoal.
    if (status != Goal::kClaimable) return status == Goal::kClaimed ? kAlreadyClaimed : kNotClaimable;
    // Recorded under the id from the table, before the payout.
    request.player.claimedMissions.insert(mission->getResId());
    return payOut(request, mission->getDropItemId());
}

constexpr Handler<Request> kHandlers[] = {
    {kCmdGetDailyMission, listDaily},
    {kCmdGetNormalMission, listNormal},
    {kCmdGetActiviMission, listActivity},
    {kCmdMissionObtain, claim},
};

}  // namespace

Handlers missionCommands() {
    return kHandlers;
}

}  // namespace server
