// The requests that are sent only when they would change something, or that take their arguments from the model.
#include "control/GameControl.h"

#include <algorithm>

#include "config/equip/EquRes.h"
#include "control/MainControl.h"
#include "control/game/DropReport.h"
#include "control/game/Shortcuts.h"
#include "model/battle/LineupStatus.h"
#include "model/battle/SweepStatus.h"
#include "model/mission/MissionManage.h"

using namespace shortcuts;

namespace {

// The piece the player holds gives a res id, and the res id gives the kind. Null when the piece is
// not held, so callers test the result before they read the slot type from it.
const EquRes* kindOfPiece(const GameControl& control, uint32_t equId) {
    const Equipment* piece = control.getEqu(equId);
    return piece ? control.getEquRes(piece->getResId()) : nullptr;
}

}  // namespace

// An unknown hero gives 1. A flag that already stands as wanted gives 0 with nothing sent, so 0
// does not prove that a reply will come.
int GameControl::postHeroProtect(uint32_t heroId, bool protect) {
    const Hero* hero = getHero(heroId);
    if (!hero) return 1;
    if (hero->isProtected() == protect) return 0;
    return request(kCmdHeroProtect, MainControl::postHeroProtect, heroId, protect);
}

// Id 0 is the mark of an empty slot, not a piece. It gives 1 with nothing sent, and so does an
// empty list of materials.
int GameControl::equStrong(uint32_t equId, const IdList& materials) {
    if (equId == 0 || materials.empty()) return 1;
    return request(kCmdEquStrong, MainControl::postEquStrong, equId, materials);
}

// The list is the whole outfit, one id for each slot in slot order, with 0 for an empty one. The
// comparison is by position, so an outfit equal to the worn one gives 0 and costs no request.
int GameControl::equUpdate(uint32_t heroId, const IdList& equIds) {
    const Hero* hero = getHero(heroId);
    if (!hero || equIds.size() != kEquipPosCount) return 1;
    if (std::ranges::equal(equIds, hero->getEquIds())) return 0;
    return request(kCmdEquUpdata, MainControl::postEquUpdate, heroId, equIds);
}

// Puts on one piece and leaves the other slots as they are: it copies the worn ids, overwrites one
// and hands the full list to the overload above. With slots that begin 11, 0 and a piece 25 of
// type 1, the list sent begins 11, 25.
int GameControl::equUpdate(uint32_t heroId, uint32_t equId) {
    const Hero* hero = getHero(heroId);
    if (!hero) return 1;
    IdList slots(hero->getEquIds().begin(), hero->getEquIds().end());
    if (std::ranges::count(slots, equId) > 0) return 0;

    const EquRes* kind = kindOfPiece(*this, equId);
    // The type serves as the index into the slots, so it has to be checked against their number
    // before the write below.
    if (!kind || kind->getType() >= slots.size()) return 1;
    slots[kind->getType()] = equId;
    return equUpdate(heroId, slots);
}

// A wearer id of 0 means that nobody wears the piece, so there is nothing to take off. The slot
// sent along comes from the kind of the piece.
int GameControl::equUnload(uint32_t heroId, uint32_t equId) {
    const EquRes* kind = kindOfPiece(*this, equId);
    if (!kind || player().getEquHeroId(equId) == 0) return 1;
    return request(kCmdEquUnload, MainControl::postEquUnload, heroId, kind->getType(), equId);
}

// The order of the ids does not count as a change: 3, 1, 2 against a current list of 1, 2, 3 gives
// 1 and sends nothing.
int GameControl::masterList(const IdList& heroIds) {
    if (std::ranges::is_permutation(heroIds, player().getMasterHeroList())) return 1;
    return request(kCmdMasterList, MainControl::postMasterList, heroIds);
}

int GameControl::slaveList(const IdList& heroIds) {
    if (std::ranges::is_permutation(heroIds, player().getSlaveHeroList())) return 1;
    return setSlaveList(heroIds);
}

// Sends without a comparison with the current list. The one refusal is an empty squad, which the
// player is told about.
int GameControl::setMasterList(const IdList& heroIds) {
    if (!heroIds.empty()) return request(kCmdMasterList, MainControl::postMasterList, heroIds);
    loadMsgNotify(MsgNotify::kOk, "至少需要一名出战英雄");
    return 1;
}

// An empty list is sent too, unlike that of the masters, so the bench can be cleared.
int GameControl::setSlaveList(const IdList& heroIds) {
    return request(kCmdSlaveList, MainControl::postSlaveList, heroIds);
}

int GameControl::postCaptain(uint32_t heroId) {
    if (heroId == player().getCaptain()) return 1;
    return request(kCmdPostCaptain, MainControl::postCaptain, heroId);
}

int GameControl::postMissionObtain(MissionRes::MissionType type, uint32_t missionId) {
    if (!MissionManage::getManage()->readMission(type, missionId)) return 1;
    return request(kCmdMissionObtain, MainControl::postMissionObtain, type, missionId);
}

int GameControl::postLineup() {
    const LineupStatus& lineup = *progress().getLineupStatus();
    if (!lineup.syncSaveHeroList()) return 0;

    IdList team;
    IdList bench;
    lineup.getOwnHeroList(team, bench);
    // The wait is registered before the command is posted, so that receiveEvent finds it when the
    // reply arrives.
    waitEvent(kCmdLineup, false);
    return MainControl::postLineup(lineup.getLineupResId(), team, bench);
}

// Takes its arguments from the current battle status, so story, section and friend have to be set
// there before the call.
int GameControl::postBattleBegin() {
    const BattleStatus& battle = *progress().getBattleStatus();
    return request(kCmdBattleBegin, MainControl::postBattleBegin, getStoryType(battle.getStoryId()),
                   battle.getStoryId(), battle.getSectionId(), battle.getFriendId());
}

// The server hears of a sweep only when it is over.
int GameControl::postSweepBegin() {
    return 0;
}

// Adds up the drops of all runs into one report, whose ids and amounts travel as two lists. The
// runs must have been rolled by createSweepResult before. The sweep status has to outlive this
// call, since beforeNotify reads the diamond cost from it when the reply comes.
int GameControl::postSweepEnd() {
    SweepStatus& sweep = *progress().getSweepStatus();
    DropReport drops;
    for (uint32_t run = 0; run < sweep.getSweepCount(); ++run) drops.add(*sweep.getBattleStatus(run));
    waitEvent(kCmdSweepEnd, false);
    return MainControl::postSweepEnd(getStoryType(sweep.getStoryId()), sweep.getStoryId(), sweep.getSectionId(),
                                     sweep.getSweepCount(), drops.ids, drops.amounts);
}
