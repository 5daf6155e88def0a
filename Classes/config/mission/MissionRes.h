// One task: what it counts, how much is needed, and its reward.
#pragma once

#include "config/pool/BaseRes.h"

class MissionRes : public BaseRes {
public:
    // The types that the game counts itself. The progress of the others comes from the server alone.
    enum TargetType : uint32_t {
        kTargetPlayerLevel = 3,
        kTargetSendStrength = 4,
        kTargetBuyStrength = 5,
        kTargetHeroUpgrade = 6,
        kTargetHeroEvolve = 7,
        kTargetEquStrong = 8,
        kTargetEquBaptize = 9,
        kTargetSancEvolve = 10,
        kTargetFriendSummon = 11,
        kTargetRareSummon = 12,
        kTargetSancUpgrade = 18,
        kTargetTakeStrength = 22,
        kTargetBuyProps = 23,
        kTargetNormalBattle = 24,
        kTargetExpertBattle = 25,
        kTargetActivityBattle = 26,
        kTargetAssistedBattle = 29,
        kTargetTypeCount = 31,
    };
    enum MissionType : uint32_t { kMissionDaily, kMissionNormal, kMissionActivity, kMissionActivityChest };
    enum AssortType : uint32_t {};

    struct Row {
        uint32_t id = 0;
        std::string name;
        std::string description;
        TargetType targetType{};
        uint32_t missionParam = 0;
        MissionType missionType{};
        IdList dropItemId;
        uint32_t seqNum = 0;  // lists show the highest first
        AssortType assortType{};
        uint32_t progress = 0;  // the amount to reach
        uint32_t isDelete = 0;  // not 0: leaves its list once claimed
    };

    explicit MissionRes(Row row) : BaseRes(row.id), m_row(std::move(row)) { pushCallId(m_row.dropItemId); }
    const Row& row() const { return m_row; }

    const std::string& getName() const { return m_row.name; }
    const std::string& getDescription() const { return m_row.description; }
    TargetType getTargetType() const { return m_row.targetType; }
    uint32_t getMissionParam() const { return m_row.missionParam; }
    MissionType getMissionType() const { return m_row.missionType; }
    const IdList& getDropItemId() const { return m_row.dropItemId; }
    uint32_t getSeqNum() const { return m_row.seqNum; }
    AssortType getAssortType() const { return m_row.assortType; }
    uint32_t getProgress() const { return m_row.progress; }
    uint32_t getIsDelete() const { return m_row.isDelete; }

private:
    Row m_row;
};
