/*
 * Fetches the mission lists, applies single updates and claims rewards, with MissionManage holding
 * the missions by type. Daily and normal lists take their type from the command, while activity
 * missions and updates look it up in the configuration. A claim remembers its type and id in
 * NetDataPool until the reply comes.
 */
#include "config/ResPool.h"
#include "config/mission/MissionRes.h"
#include "control/MainControl.h"
#include "control/protocol/NetDataPool.h"
#include "control/protocol/Reply.h"
#include "control/protocol/Request.h"
#include "model/mission/MissionManage.h"

using namespace reply;

namespace {

const MissionRes* missionRes(uint32_t missionId) {
    return ResPool::getMissionResPool()->getRes(missionId);
}

// A status record does not say its type. A mission without a configuration entry has no list to go
// to and is dropped.
void insertByConfiguredType(MissionStatus* status) {
    if (const MissionRes* res = missionRes(status->getResId())) {
        MissionManage::getManage()->insertMission(res->getMissionType(), status);
    }
}

// A list replaces what the lists of its types held: a mission claimed meanwhile may be gone from it.
void emptyLists(std::initializer_list<MissionRes::MissionType> types) {
    MissionManage* missions = MissionManage::getManage();
    for (const auto type : types) missions->clearMissions(type);
}

void markClaimed(MissionRes::MissionType type, uint32_t missionId) {
    const MissionRes* res = missionRes(missionId);
    if (!res) return;
    MissionManage* missions = MissionManage::getManage();
    // A mission flagged for deletion leaves its list once claimed; any other stays there and shows
    // as claimed. An id without a configuration entry changes nothing.
    if (res->getIsDelete() != 0) {
        missions->deleteMission(type, missionId);
    } else if (MissionStatus* status = missions->getMissionById(type, missionId)) {
        status->setStatus(MissionStatus::kMissionClaimed);
    }
}

}  // namespace

MissionStatus* MainControl::processMissionStatus(Reader* reader) {
    MissionStatus* status = stage::autoreleased(new MissionStatus);
    status->setResId(readU32(reader));
    status->setCount(readU32(reader));
    status->setStatus(readU32(reader));
    return status;
}

int MainControl::getDailyMission() {
    return Request(kCmdGetDailyMission).send();
}

int MainControl::handleGetDailyMission(Reader* reader) {
    const auto readOne = [&] {
        MissionManage::getManage()->insertMission(MissionRes::kMissionDaily, processMissionStatus(reader));
    };
    return handle(kCmdGetDailyMission, reader, [&] {
        // Runs before the first insert; later it would wipe the new entries as well.
        emptyLists({MissionRes::kMissionDaily});
        forEach(reader, readOne);
    });
}

int MainControl::getNormalMission() {
    return Request(kCmdGetNormalMission).send();
}

int MainControl::handleGetNormalMission(Reader* reader) {
    const auto readOne = [&] {
        MissionManage::getManage()->insertMission(MissionRes::kMissionNormal, processMissionStatus(reader));
    };
    return handle(kCmdGetNormalMission, reader, [&] {
        emptyLists({MissionRes::kMissionNormal});
        forEach(reader, readOne);
    });
}

int MainControl::getActiviMission() {
    return Request(kCmdGetActiviMission).send();
}

int MainControl::handleGetActiviMission(Reader* reader) {
    const auto readOne = [&] { insertByConfiguredType(processMissionStatus(reader)); };
    return handle(kCmdGetActiviMission, reader, [&] {
        // One reply can fill both lists, so both are emptied even if it brings entries for only
        // one.
        emptyLists({MissionRes::kMissionActivity, MissionRes::kMissionActivityChest});
        forEach(reader, readOne);
    });
}

int MainControl::handleNotifyMissionUpdate(Reader* reader) {
    return handle(kCmdNotifyMissionUpdate, reader, [&] { insertByConfiguredType(processMissionStatus(reader)); });
}

int MainControl::postMissionObtain(uint32_t missionType, uint32_t missionId) {
    // Only the mission id is sent. The type stays on this side, where the handler needs it to pick
    // the list.
    NetDataPool::pushList(kCmdMissionObtain, {missionType, missionId});
    return Request(kCmdMissionObtain).u32(missionId).send();
}

int MainControl::handlePostMissionObtain(Reader* reader) {
    const IdList kept = NetDataPool::popList(kCmdMissionObtain);
    // Type 0 stands in when nothing was kept. handle gets its address below, so it is a local of
    // the handler, not of the callback.
    const uint32_t type = kept.empty() ? 0 : kept.front();
    const auto apply = [&] {
        // Without the kept pair the mission is unknown, and the drop is left unread too.
        if (kept.empty()) return;
        markClaimed(MissionRes::MissionType{type}, kept.back());
        processDropInfo(reader);
    };
    return handle(kCmdMissionObtain, reader, apply, &type);
}
