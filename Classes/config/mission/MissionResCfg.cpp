/*
 * Links the target types of tasks with the events that may advance them, and looks up the button
 * data of a type. One constant table serves both directions of the link, so a new pair has to be
 * added only once. The relation is many to many: a type can have several events, and an event
 * several types.
 */
#include "config/mission/MissionResCfg.h"

#include "config/mission/MissionRes.h"

namespace {

enum Event : uint32_t {
    kHeroUpgrade = 2006,
    kHeroEvolve = 2007,
    kEquStrong = 2012,
    kEquBaptize = 2013,
    kSancUpgrade = 2014,
    kSancEvolve = 2015,
    kBuyProps = 2026,
    kBattleEnd = 4012,
    kSweepEnd = 4017,
    kSendStrength = 5013,
    kUsedStrengthMail = 6003,
    kSummonRare = 120281,
    kSummonFriend = 120282,
};

struct TargetEvent {
    MissionRes::TargetType target;
    Event event;
};

// In ascending order of target type.
constexpr TargetEvent kTargetEvents[] = {
    {MissionRes::kTargetPlayerLevel, kBattleEnd},         {MissionRes::kTargetPlayerLevel, kSweepEnd},
    {MissionRes::kTargetSendStrength, kSendStrength},     {MissionRes::kTargetBuyStrength, kBuyProps},
    {MissionRes::kTargetHeroUpgrade, kHeroUpgrade},       {MissionRes::kTargetHeroEvolve, kHeroEvolve},
    {MissionRes::kTargetEquStrong, kEquStrong},           {MissionRes::kTargetEquBaptize, kEquBaptize},
    {MissionRes::kTargetSancEvolve, kSancEvolve},         {MissionRes::kTargetFriendSummon, kSummonFriend},
    {MissionRes::kTargetRareSummon, kSummonRare},         {MissionRes::kTargetSancUpgrade, kSancUpgrade},
    {MissionRes::kTargetTakeStrength, kUsedStrengthMail}, {MissionRes::kTargetBuyProps, kBuyProps},
    {MissionRes::kTargetNormalBattle, kBattleEnd},        {MissionRes::kTargetNormalBattle, kSweepEnd},
    {MissionRes::kTargetExpertBattle, kBattleEnd},        {MissionRes::kTargetExpertBattle, kSweepEnd},
    {MissionRes::kTargetActivityBattle, kBattleEnd},      {MissionRes::kTargetActivityBattle, kSweepEnd},
    {MissionRes::kTargetAssistedBattle, kBattleEnd},
};

// The bound is tested before the list is read, so type 31 or above gives 0 even if the list is
// longer. A list that is too short also gives 0, through entryAt.
uint32_t byTargetType(const IdList& list, uint32_t targetType) {
    return targetType < MissionRes::kTargetTypeCount ? entryAt(list, targetType) : 0;
}

}  // namespace

uint32_t MissionResCfg::getAccessType(uint32_t targetType) const {
    return byTargetType(m_row.accessType, targetType);
}

uint32_t MissionResCfg::getJumpType(uint32_t targetType) const {
    return byTargetType(m_row.jumpType, targetType);
}

// Type 3 gives 4012 and 4017. A type that is not in the table gives an empty list.
IdList MissionResCfg::getTargetEvent(uint32_t targetType) {
    IdList events;
    for (const auto& [target, event] : kTargetEvents) {
        if (target == targetType) events.push_back(event);
    }
    return events;
}

// The results follow table order, so they ascend: event 4012 gives 3, 24, 25, 26 and 29, and event
// 2026 gives 5 and 23.
IdList MissionResCfg::getTargetType(uint32_t eventId) {
    IdList targets;
    for (const auto& [target, event] : kTargetEvents) {
        if (event == eventId) targets.push_back(target);
    }
    return targets;
}
