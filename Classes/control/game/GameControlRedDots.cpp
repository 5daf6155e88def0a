// The flags behind the red dots, derived afresh from the model.
#include "control/GameControl.h"

#include <algorithm>

#include "control/MainControl.h"
#include "model/friend/FriendListManage.h"
#include "model/mail/StrengthMailManage.h"
#include "model/mail/SystemMailManage.h"
#include "model/mission/MissionManage.h"
#include "model/mission/MissionStatus.h"
#include "model/welfare/WelfareInformation.h"

namespace {

// Works out the notify flags from what the model holds now and writes them back to the managers
// they came from. updateStatus is the way in: it holds off until the data has loaded and no
// command is outstanding, then runs one helper for each area. The helpers write false as well as
// true, so a flag clears once its cause is gone.
void flagWelfare(WelfareInformation& welfare) {
    welfare.setSignNotify(welfare.getIsSign() == 0);
    welfare.setBeginNotify(std::ranges::count(welfare.getPresentFlags(), WelfareInformation::kPresentClaimable) > 0);
    // Both must hold: 2 free turns with 30 seconds still to wait give no flag.
    welfare.setLuckyNotify(welfare.getFreeCount() > 0 && welfare.getFreeSec() == 0);
}

void flagMissions(MissionManage& missions) {
    for (uint32_t list = 0; list < MissionManage::kMissionTypeCount; ++list) {
        const auto type = static_cast<MissionRes::MissionType>(list);
        bool anyFinished = false;
        for (int i = 0; i < missions.getMissionCount(type); ++i) {
            anyFinished |= missions.getMission(type, i)->getStatus() == MissionStatus::kMissionFinished;
        }
        // An empty list leaves anyFinished false, which clears the flag.
        missions.setNotify(type, anyFinished);
    }
}

void flagFriends(FriendListManage& friends) {
    for (uint32_t list = 0; list < FriendInfo::kFriendTypeCount; ++list) {
        const auto type = static_cast<FriendInfo::FriendType>(list);
        friends.setNotify(type, friends.getFriendCount(type) != 0);
    }
}

void flagMail(StrengthMailManage& gifts, SystemMailManage& letters) {
    gifts.setNotify(gifts.getMailCount() > 0);
    bool anyOpen = false;
    for (int i = 0; i < letters.getMailCount(); ++i) {
        // One letter in any state but kMailDone is enough.
        anyOpen |= letters.getMail(i)->getStatus() != SystemMail::kMailDone;
    }
    letters.setNotify(anyOpen);
}

}  // namespace

int GameControl::updateStatus() {
    // The flags keep their former values when this returns early, and the result is 0 either way.
    if (!m_dataLoaded || !MainControl::allCmdComplete()) return 0;
    flagWelfare(*WelfareInformation::getInstance());
    flagMissions(*MissionManage::getManage());
    flagFriends(*FriendListManage::getManage());
    flagMail(*StrengthMailManage::getManage(), *SystemMailManage::getManage());
    return 0;
}
