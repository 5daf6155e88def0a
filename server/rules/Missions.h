// The progress of tasks and of the rewards for inviting players.
#pragma once

#include "config/mission/MissionRes.h"
#include "server/player/Player.h"

namespace server {

// The target types that only the server follows, beside those that MissionRes names.
enum ServerTarget : uint32_t {
    kTargetLoginDays = 0,
    kTargetVipLevel = 1,
    kTargetSectionStarred = 2,
    kTargetFriends = 13,
    kTargetHeroesOfQuality = 14,
    kTargetSignIn = 15,
    kTargetWheelSpin = 16,
    kTargetSkillUpgrade = 17,
    kTargetPraySummon = 19,
    kTargetHeroCompose = 20,
    kTargetStars = 21,
    kTargetFormationStudy = 27,
    kTargetHeroRefine = 28,
    kTargetActivityPoints = 30,
};

// A task or an invitation reward as the client sees it.
struct Goal {
    enum Status : uint32_t { kOpen, kClaimable, kClaimed };

    uint32_t id = 0;
    uint32_t count = 0;
    Status status = kOpen;

    bool operator==(const Goal&) const = default;
};

Goal missionGoal(const Player& player, const MissionRes& mission);
// All but the claimed ones that leave their list.
std::vector<Goal> missionGoals(const Player& player);
// Advances the tasks of a type.
void countDeed(Player& player, uint32_t targetType, uint32_t amount = 1);
void resetDailyMissions(Player& player);

// All but the claimed ones.
std::vector<Goal> inviteGoals(const Player& player);

}  // namespace server
