/*
 * Loads the player's profile, status and id lists, and sends the choices of hero, name and
 * signature. A chosen text waits in NetDataPool and reaches the player only through the reply's
 * callback. The id list reply is the most delicate part: it replaces the player's lists in a fixed
 * order and then removes from the pools what the new lists leave out.
 */
#include <algorithm>

#include "config/player/PlayerLevelRes.h"
#include "control/MainControl.h"
#include "control/protocol/NetDataPool.h"
#include "control/protocol/Reply.h"
#include "control/protocol/Request.h"
#include "login/record/OriginalHero.h"
#include "model/battle/LineupStatus.h"
#include "model/player/GMPlayer.h"
#include "model/pool/EquPool.h"
#include "model/pool/HeroPool.h"
#include "model/story/StatusManage.h"

using namespace reply;

namespace {

MainControl::IdList readHeroIds(Reader* reader) {
    const auto ids = readItemIdList(reader);
    return {ids.begin(), ids.end()};
}

// What the player owned and the server lists no more went with a lost reply; out of its pool, no screen finds it.
template <typename Drop>
void dropLeftOut(const MainControl::IdList& before, const MainControl::IdList& after, Drop drop) {
    // With {1, 2, 3} before and {1, 3} after, only 2 is dropped. Ids that are new in the second
    // list are not touched here.
    for (const uint32_t id : before) {
        if (std::ranges::find(after, id) == after.end()) drop(id);
    }
}

void readEquipmentIds(Reader* reader) {
    MainControl::IdList pieces;
    MainControl::IdList wearers;
    forEach(reader, [&] {
        // Pieces and wearers alternate on the wire and are split into two lists that share an
        // index.
        pieces.push_back(readItemId(reader));
        wearers.push_back(readItemId(reader));
    });
    // The whole list goes in first, and then each piece gets its wearer.
    player()->setEquList(pieces);
    for (size_t i = 0; i < pieces.size(); ++i) player()->setEquHeroId(pieces[i], wearers[i]);
}

}  // namespace

int MainControl::processPlayerInfo(Reader* reader) {
    GMPlayer* self = player();
    // Without a player nothing is read, so the reader stays where it was.
    if (!self) return 1;
    self->setName(readText(reader));
    self->setSignName(readText(reader));
    self->setUserId(readU32(reader));
    self->setInviteCode(readText(reader));
    self->setInviteNumber(readU32(reader));
    self->setGuideStep(readU32(reader));
    self->setIsInvited(readU32(reader));
    return 0;
}

int MainControl::processPlayerStatus(Reader* reader) {
    GMPlayer* self = player();
    if (!self) return 1;
    self->setVipLv(static_cast<uint16_t>(readU32(reader)));
    self->setPlayerLv(static_cast<uint16_t>(readU32(reader)));
    self->setLvCurExp(readU32(reader));
    self->setMaxStrength(static_cast<uint16_t>(readU32(reader)));
    self->setLeaderAbility(readU32(reader));
    self->setFriPoint(readU32(reader));
    self->setCharm(readU32(reader));
    self->setOfficalLv(readU32(reader));
    self->setPrestige(readU32(reader));
    self->setSoul(readU32(reader));
    self->setRemainSweep(readU32(reader));
    self->setMaxRemainSweep(readU32(reader));
    self->setVIPExp(readU32(reader));
    // The level has to be set by now, as the lookup uses it. If there is no entry for the level,
    // the former maximum stays.
    if (const PlayerLevelRes* level = GMPlayer::getPlayerLevelRes(self->getPlayerLv())) {
        self->setLvMaxExp(level->getExp());
    }
    return 0;
}

int MainControl::postSelectHero(int index) {
    const OriginalHero* hero = OriginalHero::getHeroInfoByIndex(index);
    // The server is sent the hero's id, not the index. An index without a hero returns 1 and sends
    // nothing.
    return hero ? Request(kCmdSelectHero).u32(hero->getHeroID()).send() : 1;
}

int MainControl::handlePostSelectHero(Reader* reader) {
    return handle(kCmdSelectHero, reader);
}

int MainControl::postPickName(const std::string& name) {
    NetDataPool::pushString(kCmdPickName, name);
    return Request(kCmdPickName).text(name).send();
}

int MainControl::handlePostPickName(Reader* reader) {
    const std::string name = NetDataPool::popString(kCmdPickName);
    return handle(kCmdPickName, reader, [&] { player()->setName(name); });
}

int MainControl::postSignName(const std::string& text) {
    NetDataPool::pushString(kCmdSignName, text);
    return Request(kCmdSignName).text(text).send();
}

int MainControl::handlePostSignName(Reader* reader) {
    const std::string text = NetDataPool::popString(kCmdSignName);
    return handle(kCmdSignName, reader, [&] { player()->setSignName(text); });
}

int MainControl::getPlayerInfo() {
    return Request(kCmdGetPlayerInfo).send();
}

int MainControl::handleGetPlayerInfo(Reader* reader) {
    return handle(kCmdGetPlayerInfo, reader, [&] {
        // Both blocks sit in one reply, the profile first, so these calls cannot be swapped.
        processPlayerInfo(reader);
        processPlayerStatus(reader);
    });
}

int MainControl::postGuideStep(uint32_t step) {
    return Request(kCmdGuideStep).u32(step).send();
}

int MainControl::handlePostGuideStep(Reader* reader) {
    return handle(kCmdGuideStep, reader);
}

int MainControl::postChangeName(const std::string& name) {
    NetDataPool::pushString(kCmdChangeName, name);
    return Request(kCmdChangeName).text(name).send();
}

int MainControl::handlePostChangeName(Reader* reader) {
    const std::string name = NetDataPool::popString(kCmdChangeName);
    return handle(kCmdChangeName, reader, [&] {
        player()->setName(name);
        // Unlike the first pick of a name, a change brings back the new diamond total.
        player()->setDiamondSum(readU32(reader));
    });
}

int MainControl::getPickNameExp() {
    return Request(kCmdGetPickNameExp).send();
}

int MainControl::handleGetPickNameExp(Reader* reader) {
    return handle(kCmdGetPickNameExp, reader, [&] {
        std::vector<std::string> names;
        const auto readName = [&] { names.push_back(readText(reader)); };
        forEach(reader, readName, sizeof(uint16_t));
        player()->setSampleName(names);
    });
}

int MainControl::getPlayerIdList() {
    return Request(kCmdPlayerIdList).send();
}

int MainControl::handleGetPlayerIdList(Reader* reader) {
    return handle(kCmdPlayerIdList, reader, [&] {
        // Copies taken before the setters below overwrite the lists; they are what the new lists
        // are compared with at the end.
        const IdList heroesBefore = player()->getAllHeroList();
        const IdList piecesBefore = player()->getEquList();
        player()->setAllHeroList(readHeroIds(reader));
        player()->setCaptain(readItemId(reader));
        IdList squad = readHeroIds(reader);
        // An empty squad falls back to the first hero owned, so the full hero list must be set
        // already. With heroes {12, 40} and no squad, the squad becomes {12}.
        if (squad.empty()) squad.push_back(player()->getAllHeroId(0));
        player()->setMasterHeroList(squad);
        player()->setSlaveHeroList(readHeroIds(reader));
        // Comes after the three hero lists and the captain are set, so that it does not build on
        // the former ones.
        StatusManage::getStatusManage()->getLineupStatus()->createOwnHeroList();
        readEquipmentIds(reader);
        // Comes last, once both new lists are in place. Compared any earlier, a list would match
        // its own copy and nothing would be dropped.
        dropLeftOut(heroesBefore, player()->getAllHeroList(),
                    [](uint32_t id) { HeroPool::getHeroPool()->deleteHero(id); });
        dropLeftOut(piecesBefore, player()->getEquList(), [](uint32_t id) { EquPool::getEquPool()->deletEqu(id); });
    });
}
