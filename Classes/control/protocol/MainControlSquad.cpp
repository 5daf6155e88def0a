/*
 * Sends the player's choice of captain, squad and bench, and applies each choice to the local
 * model once the server answers. A post method keeps its arguments in NetDataPool under the
 * command code, and the matching handler takes them back, because these replies are not read for
 * them. Changes of squad or bench end in squadChanged(), which refreshes what is built from the
 * two lists.
 */
#include "control/MainControl.h"
#include "control/protocol/NetDataPool.h"
#include "control/protocol/Reply.h"
#include "control/protocol/Request.h"
#include "model/battle/LineupStatus.h"
#include "model/player/GMPlayer.h"
#include "model/story/StatusManage.h"

using namespace reply;

namespace {

using IdList = MainControl::IdList;

void squadChanged() {
    player()->allHeroReOrder();
    StatusManage::getStatusManage()->getLineupStatus()->createOwnHeroList();
}

void setBench(const IdList& bench) {
    player()->clearSlaveHeroList();
    for (const uint32_t id : bench) player()->addHeroInSlaveHero(id);
}

// A member of the squad just moves to its front; anyone else takes the old captain's place, and a hero from the
// bench leaves his own place there to him.
void changeCaptain(uint32_t captain) {
    GMPlayer* self = player();
    // Read before setCaptain() overwrites it, as the bench swap below still needs the old id.
    const uint32_t oldCaptain = self->getCaptain();
    IdList squad = self->getMasterHeroList();
    const bool wasInSquad = std::erase(squad, captain) > 0;
    // The front of the squad is taken to be the old captain. With squad {1, 2, 3} and bench {7,
    // 8}, choosing 7 gives {7, 2, 3} and bench {1, 8}; choosing 3 gives {3, 1, 2} and leaves the
    // bench alone.
    if (!wasInSquad && !squad.empty()) squad.erase(squad.begin());
    squad.insert(squad.begin(), captain);

    self->setCaptain(captain);
    self->setMasterHeroList(squad);
    self->masterHeroReOrder();

    IdList bench = self->getSlaveHeroList();
    if (!wasInSquad && std::ranges::count(bench, captain) > 0) {
        std::ranges::replace(bench, captain, oldCaptain);
        setBench(bench);
    }
    squadChanged();
}

}  // namespace

int MainControl::postCaptain(uint32_t heroId) {
    NetDataPool::pushUInt(kCmdPostCaptain, heroId);
    return Request(kCmdPostCaptain).itemId(heroId).send();
}

int MainControl::handlePostCaptain(Reader* reader) {
    // Taken outside the callback, so the queue moves on even if the callback does not run.
    const uint32_t captain = NetDataPool::popUInt(kCmdPostCaptain);
    return handle(kCmdPostCaptain, reader, [&] { changeCaptain(captain); });
}

int MainControl::getCaptain() {
    return Request(kCmdGetCaptain).send();
}

int MainControl::handleGetCaptain(Reader* reader) {
    return handle(kCmdGetCaptain, reader, [&] { player()->setCaptain(readU32(reader)); });
}

int MainControl::postMasterList(const IdList& heroes) {
    NetDataPool::pushList(kCmdMasterList, heroes);
    return Request(kCmdMasterList).itemIdList(heroes).send();
}

int MainControl::handlePostMasterList(Reader* reader) {
    const IdList squad = NetDataPool::popList(kCmdMasterList);
    return handle(kCmdMasterList, reader, [&] {
        player()->clearMasterHeroList();
        for (const uint32_t id : squad) player()->addHeroInMasterHero(id);
        squadChanged();
    });
}

int MainControl::postSlaveList(const IdList& heroes) {
    NetDataPool::pushList(kCmdSlaveList, heroes);
    return Request(kCmdSlaveList).itemIdList(heroes).send();
}

int MainControl::handlePostSlaveList(Reader* reader) {
    const IdList bench = NetDataPool::popList(kCmdSlaveList);
    return handle(kCmdSlaveList, reader, [&] {
        setBench(bench);
        squadChanged();
    });
}
