// Moves the shown progress of missions on as soon as a reply proves that a counted action happened.
#include "control/GameControl.h"

#include "config/mission/MissionResCfg.h"
#include "control/game/Shortcuts.h"
#include "control/protocol/NetDataPool.h"
#include "model/ModelNotifyId.h"
#include "model/battle/BattleStatus.h"
#include "model/battle/SweepStatus.h"
#include "model/mission/MissionManage.h"
#include "model/mission/MissionStatus.h"
#include "stage/base/Log.h"

using namespace shortcuts;

namespace {

// What one successful reply says has been done.
struct Deed {
    // One by default, so a reply that carries no count stands for a single action.
    uint32_t amount = 1;
    // Left at kStoryNone when the reply is about neither a battle nor a sweep.
    StoryType storyType = kStoryNone;
};

// The story of a battle or sweep is read from the progress model, not from data, so that model
// must still describe the run that has just ended.
Deed readDeed(const GameControl& control, uint32_t code, const void* data) {
    if (code == kCmdBattleEnd) return {1, control.getStoryType(progress().getBattleStatus()->getStoryId())};
    if (code == kCmdSweepEnd) {
        const SweepStatus& sweep = *progress().getSweepStatus();
        return {sweep.getSweepCount(), control.getStoryType(sweep.getStoryId())};
    }
    const bool carriesCount = code == kCmdSendStrength || code == kNotifySummonRare || code == kNotifySummonFriend;
    // data must point to a uint32_t for these codes; null gives an amount of 0, which leaves the
    // counts as they were.
    if (carriesCount) return {data ? *static_cast<const uint32_t*>(data) : 0};
    return {};
}

// Returns the mission's new total, not the increment. With a count of 4 and a sweep of 3 normal
// runs, kTargetNormalBattle gives 7 while kTargetExpertBattle stays at 4.
uint32_t advancedCount(MissionRes::TargetType target, uint32_t count, const Deed& deed) {
    const auto addRuns = [&](StoryType type) { return deed.storyType == type ? count + deed.amount : count; };
    switch (target) {
        // A level is a state and not a tally, so it replaces the old count: at level 12 the result
        // is 12, whatever was shown before.
        case MissionRes::kTargetPlayerLevel: return player().getPlayerLv();
        case MissionRes::kTargetBuyStrength: return count;
        case MissionRes::kTargetNormalBattle: return addRuns(kStoryNormal);
        case MissionRes::kTargetExpertBattle: return addRuns(kStoryExpert);
        case MissionRes::kTargetActivityBattle: return addRuns(kStoryActivity);
        case MissionRes::kTargetAssistedBattle:
            stage::log("WARN! processMissionEvent:%d", static_cast<int>(target));
            return count;
        default: return count + deed.amount;
    }
}

}  // namespace

// Gives 0 once the matching missions have been gone through, and 1 if the reply failed or its code
// counts towards no target.
int GameControl::processMissionEvent(uint32_t code, uint32_t result, const void* data) {
    // Kept by buyProps, since the reply does not repeat it; taken whatever the result.
    const uint32_t bought = code == kCmdBuyProps ? NetDataPool::popUInt(kCmdBuyProps) : 0;
    if (result != kErrNone) return 1;
    const IdList targets = MissionResCfg::getTargetType(code);
    if (targets.empty()) return 1;

    // Worked out once, since one code may serve several targets and each must see the same deed.
    const Deed deed = code == kCmdBuyProps ? Deed{bought} : readDeed(*this, code, data);
    for (const uint32_t number : targets) {
        const auto target = static_cast<MissionRes::TargetType>(number);
        for (MissionStatus* mission : MissionManage::getManage()->getMissionStatus(target)) {
            mission->setCount(advancedCount(target, mission->getCount(), deed));
        }
    }
    return 0;
}
