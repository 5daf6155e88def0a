/*
 * Sends the test commands that add or delete a hero or a piece of equipment or set the player's
 * values, and applies the replies. An added item comes back as a full record and goes in through
 * the rewards helpers. For a deletion the handler takes the id from NetDataPool, where the sender
 * put it under the same command code.
 */
#include "control/MainControl.h"
#include "control/protocol/NetDataPool.h"
#include "control/protocol/Reply.h"
#include "control/protocol/Request.h"
#include "control/protocol/Rewards.h"
#include "model/player/GMPlayer.h"
#include "model/pool/EquPool.h"
#include "model/pool/HeroPool.h"

using namespace reply;

int MainControl::testAddHeroInfo(uint32_t resId) {
    return Request(kCmdTestAddHero).u32(resId).send();
}

int MainControl::testHandleAddHeroInfo(Reader* reader) {
    // The outcome of gainHero is returned to handle, not dropped; the equipment handler does the
    // same with gainEquipment.
    return handle(kCmdTestAddHero, reader, [&] { return rewards::gainHero(processHeroInfo(reader)); });
}

int MainControl::testDeleteHeroInfo(uint32_t heroId) {
    NetDataPool::pushUInt(kCmdTestDeleteHero, heroId);
    return Request(kCmdTestDeleteHero).u32(heroId).send();
}

int MainControl::testHandleDeleteHeroInfo(Reader* reader) {
    const auto heroId = static_cast<uint16_t>(NetDataPool::popUInt(kCmdTestDeleteHero));
    return handle(kCmdTestDeleteHero, reader, [&] {
        // The hero is held in two places, the player's own list and the shared pool. Both entries
        // must go, or one would still name a hero that the other no longer has.
        player()->deleteHero(heroId);
        HeroPool::getHeroPool()->deleteHero(heroId);
    });
}

int MainControl::testAddEquInfo(uint32_t resId) {
    return Request(kCmdTestAddEqu).u32(resId).send();
}

int MainControl::testHandleAddEquInfo(Reader* reader) {
    return handle(kCmdTestAddEqu, reader, [&] { return rewards::gainEquipment(processEquInfo(reader)); });
}

int MainControl::testDeleteEquInfo(uint32_t equId) {
    NetDataPool::pushUInt(kCmdTestDeleteEqu, equId);
    return Request(kCmdTestDeleteEqu).u32(equId).send();
}

int MainControl::testHandleDeleteEquInfo(Reader* reader) {
    // Popped outside the lambda, so the remembered id is used up even if the changes are not
    // applied.
    const uint32_t equId = NetDataPool::popUInt(kCmdTestDeleteEqu);
    return handle(kCmdTestDeleteEqu, reader, [&] {
        player()->deleteEqu(equId);
        EquPool::getEquPool()->deletEqu(equId);
    });
}

int MainControl::testPostPlayerInfo() {
    // What each value sets is up to the server.
    constexpr uint32_t kPlenty = 100000000;
    // The values carry no names on the wire, only their positions, so none can be moved or left
    // out without changing what the others mean.
    return Request(kCmdTestPostPlayerInfo).u32s({kPlenty, kPlenty, 100000, 9, 0, kPlenty, kPlenty, kPlenty, 10}).send();
}

int MainControl::handleTestPostPlayerInfo(Reader* reader) {
    return handle(kCmdTestPostPlayerInfo, reader);
}
