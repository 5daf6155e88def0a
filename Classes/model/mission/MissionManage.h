// The player's missions: a list for each type, highest sequence number first, with its red dot.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "config/mission/MissionRes.h"
#include "model/mission/MissionStatus.h"
#include "stage/base/RefVector.h"

class MissionManage {
public:
    using MissionType = MissionRes::MissionType;
    using MissionList = stage::RefVector<MissionStatus>;

    static constexpr uint32_t kMissionTypeCount = 4;

    static void init();
    static void destroy();
    static MissionManage* getManage();

    int getMissionCount(MissionType type) const;
    MissionStatus* getMission(MissionType type, int index) const;
    MissionStatus* getMissionById(MissionType type, uint32_t resId) const;
    // The missions of every list that count this target.
    MissionList getMissionStatus(MissionRes::TargetType target) const;
    // The list that holds the mission; kMissionTypeCount when none does.
    MissionType getMissionType(uint32_t resId) const;
    // Whether its reward is ready to be claimed.
    bool readMission(MissionType type, uint32_t resId) const;

    // Replaces the entry of the same mission.
    void insertMission(MissionType type, MissionStatus* status);
    void deleteMission(MissionType type, uint32_t resId);
    void clearMissions(MissionType type);
    // Whether b ranks ahead of a.
    static bool orderCompare(const MissionStatus* a, const MissionStatus* b);

    void setNotify(MissionType type, bool isOn);
    bool getNotify(MissionType type) const;

private:
    static std::unique_ptr<MissionManage> sm_missionManage;

    std::array<MissionList, kMissionTypeCount> m_lists;
    std::array<bool, kMissionTypeCount> m_notify{};
};
