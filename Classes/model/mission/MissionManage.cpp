/*
 * Keeps one sorted mission list and one flag for each type, all reached through a single shared
 * manager. Calls that take a type test it before using it as an array index. Lookups by id feed
 * most of the other work: replacing, deleting, finding the type and testing for a reward. The
 * order comes from the sequence number in the mission's config record, not from the status object.
 */
#include "model/mission/MissionManage.h"

#include "config/ResPool.h"
#include "config/mission/MissionRes.h"
#include "model/Lists.h"
#include "model/mission/MissionStatus.h"
#include "stage/base/Log.h"
#include "stage/base/RefPtr.h"

namespace {

bool checkType(MissionRes::MissionType type, const char* operation, int line) {
    if (type < MissionManage::kMissionTypeCount) return true;
    stage::log("[%s][%d], ERROR! %d", operation, line, type);
    return false;
}

// A mission without a config record counts as 0, so it never ranks ahead of another.
uint32_t seqNumOf(const MissionStatus* status) {
    const MissionRes* res = ResPool::getMissionResPool()->getRes(status->getResId());
    return res ? res->getSeqNum() : 0;
}

}  // namespace

std::unique_ptr<MissionManage> MissionManage::sm_missionManage;

void MissionManage::init() {
    if (!sm_missionManage) sm_missionManage = std::make_unique<MissionManage>();
}

void MissionManage::destroy() {
    sm_missionManage.reset();
}

MissionManage* MissionManage::getManage() {
    return sm_missionManage.get();
}

int MissionManage::getMissionCount(MissionType type) const {
    return checkType(type, __func__, __LINE__) ? static_cast<int>(m_lists[type].size()) : 0;
}

MissionStatus* MissionManage::getMission(MissionType type, int index) const {
    return checkType(type, __func__, __LINE__) ? m_lists[type].at(static_cast<size_t>(index)) : nullptr;
}

// A bad type gives null without a log entry here, unlike in the methods that use checkType().
MissionStatus* MissionManage::getMissionById(MissionType type, uint32_t resId) const {
    return type < kMissionTypeCount ? lists::findById(m_lists[type], &MissionStatus::getResId, resId) : nullptr;
}

MissionManage::MissionList MissionManage::getMissionStatus(MissionRes::TargetType target) const {
    // A separate list is built, so adding to or removing from the result leaves the manager's
    // lists alone.
    MissionList matches;
    for (const MissionList& list : m_lists) {
        for (MissionStatus* status : list) {
            if (status->getTargetType() == target) matches.push_back(status);
        }
    }
    return matches;
}

MissionRes::MissionType MissionManage::getMissionType(uint32_t resId) const {
    uint32_t type = 0;
    while (type < kMissionTypeCount && !getMissionById(static_cast<MissionType>(type), resId)) ++type;
    // For a mission in list 2, the search misses at 0 and 1 and stops at 2. If no list has it, the
    // count ends at 4, which must not be used as an index.
    return static_cast<MissionType>(type);
}

bool MissionManage::readMission(MissionType type, uint32_t resId) const {
    if (!checkType(type, __func__, __LINE__)) return false;
    const MissionStatus* status = getMissionById(type, resId);
    // A running mission and a claimed one both give false, as does an unknown id.
    return status && status->getStatus() == MissionStatus::kMissionFinished;
}

void MissionManage::insertMission(MissionType type, MissionStatus* status) {
    if (!checkType(type, __func__, __LINE__) || !status) return;
    const stage::RefPtr<MissionStatus> keepAlive = status;  // it may be the very entry that it replaces
    // Removing the old entry first prevents a duplicate id and lets the new status be ranked
    // afresh.
    deleteMission(type, status->getResId());
    lists::insertRanked(m_lists[type], status,
                        [status](const MissionStatus* entry) { return orderCompare(entry, status); });
}

void MissionManage::deleteMission(MissionType type, uint32_t resId) {
    if (checkType(type, __func__, __LINE__)) m_lists[type].remove(getMissionById(type, resId));
}

void MissionManage::clearMissions(MissionType type) {
    if (checkType(type, __func__, __LINE__)) m_lists[type].clear();
}

bool MissionManage::orderCompare(const MissionStatus* a, const MissionStatus* b) {
    // With sequence numbers 5 for a and 9 for b the result is true, so b goes first. Equal numbers
    // give false.
    return seqNumOf(a) < seqNumOf(b);
}

void MissionManage::setNotify(MissionType type, bool isOn) {
    if (checkType(type, __func__, __LINE__)) m_notify[type] = isOn;
}

bool MissionManage::getNotify(MissionType type) const {
    return checkType(type, __func__, __LINE__) && m_notify[type];
}
