/*
 * Sends the equipment requests and applies their replies to the equipment pool, the fragment pool
 * and the heroes. Who wears what is recorded twice, in the hero's slots and in the player's map
 * from piece to hero, and takeOff and dress change both together. Where a handler needs what was
 * asked, the sender leaves it in NetDataPool under the command code and the handler pops it before
 * anything is applied.
 */
#include "config/ResPool.h"
#include "config/equip/EquRes.h"
#include "control/MainControl.h"
#include "control/protocol/NetDataPool.h"
#include "control/protocol/Reply.h"
#include "control/protocol/Request.h"
#include "control/protocol/Rewards.h"
#include "model/player/GMPlayer.h"
#include "model/pool/EquFragPool.h"
#include "model/pool/EquPool.h"
#include "model/pool/HeroPool.h"

using namespace reply;

namespace {

// addEqu answers 0 when the piece was stored; this turns it into the true that the handlers return
// for success.
bool storePiece(Equipment* piece) {
    return EquPool::getEquPool()->addEqu(piece) == 0;
}

void takeOff(uint32_t equId) {
    // The wearer is found through the player's map, so this must come before the entry is set to
    // 0. A piece whose wearer is not in the pool just has its entry cleared.
    if (Hero* wearer = HeroPool::getHeroPool()->getHeroInfo(player()->getEquHeroId(equId))) wearer->resetEqu(equId);
    player()->setEquHeroId(equId, 0);
}

// Replaces all that the hero wears. Say hero 5 wears 11 and gets {12, 0}, with 12 on hero 8: 11 is
// marked as unworn, 12 leaves hero 8 and is then recorded for hero 5, and the 0 is skipped as an
// empty place.
void dress(Hero& hero, const MainControl::IdList& pieces) {
    // The old pieces are released in the player's map while the slots still name them; once
    // clearEqus has run, their ids could no longer be read from the hero.
    for (const uint32_t worn : hero.getEquIds()) {
        if (worn != 0) player()->setEquHeroId(worn, 0);
    }
    hero.clearEqus();
    for (const uint32_t equId : pieces) {
        const Equipment* piece = equId != 0 ? EquPool::getEquPool()->getEquInfo(equId) : nullptr;
        if (!piece) continue;
        // The piece may be on another hero, who would otherwise keep it in his slots as well. It
        // must come before setEquHeroId, which overwrites the record of that wearer.
        takeOff(equId);
        hero.setEqu(piece);
        player()->setEquHeroId(equId, hero.getItemId());
    }
    player()->resetEquSort();
}

}  // namespace

int MainControl::getPageEquInfo(uint32_t first, uint32_t count) {
    return Request(kCmdPageEquInfo).u32(first).u32(count).send();
}

int MainControl::handleGetPageEquInfo(Reader* reader) {
    return handle(kCmdPageEquInfo, reader,
                  [&] { return forEach(reader, [&] { return storePiece(processEquInfo(reader)); }); });
}

int MainControl::postEquStrong(uint32_t equId, const IdList& materials) {
    // The materials are remembered for the handler, which deletes them itself once the
    // strengthened piece is stored.
    NetDataPool::pushList(kCmdEquStrong, materials);
    return Request(kCmdEquStrong).itemId(equId).itemIdList(materials).send();
}

int MainControl::handlePostEquStrong(Reader* reader) {
    const IdList materials = NetDataPool::popList(kCmdEquStrong);
    return handle(kCmdEquStrong, reader, [&] {
        player()->setCoinSum(readU32(reader));
        // The materials go only after the new state of the piece is stored. If storing fails, the
        // handler returns false with the materials still in the player's list, though the coins
        // are already set.
        if (!storePiece(processEquInfo(reader))) return false;
        for (const uint32_t id : materials) player()->deleteEqu(id);
        return true;
    });
}

int MainControl::postEquBaptize(uint32_t equId) {
    return Request(kCmdEquBaptize).itemId(equId).send();
}

int MainControl::handlePostEquBaptize(Reader* reader) {
    return handle(kCmdEquBaptize, reader, [&] {
        player()->setBaptizeStone(readU32(reader));
        return storePiece(processEquInfo(reader));
    });
}

int MainControl::postEquUpdate(uint32_t heroId, const IdList& pieces) {
    // Hero id and pieces are kept separately under one code, and the handler has to pop both, or a
    // leftover would be paired with a later reply.
    NetDataPool::pushUInt(kCmdEquUpdata, heroId);
    NetDataPool::pushList(kCmdEquUpdata, pieces);
    return Request(kCmdEquUpdata).itemId(heroId).itemIds(pieces).send();
}

int MainControl::handlePostEquUpdata(Reader* reader) {
    const uint32_t heroId = NetDataPool::popUInt(kCmdEquUpdata);
    const IdList pieces = NetDataPool::popList(kCmdEquUpdata);
    return handle(kCmdEquUpdata, reader, [&] {
        // The hero may have left the pool since the request was sent; then nothing is changed.
        if (Hero* hero = HeroPool::getHeroPool()->getHeroInfo(heroId)) dress(*hero, pieces);
    });
}

int MainControl::postEquUnload(uint32_t heroId, uint32_t slot, uint32_t equId) {
    // Only the piece is remembered. Hero and slot are for the server, as takeOff finds the wearer
    // from the piece.
    NetDataPool::pushUInt(kCmdEquUnload, equId);
    return Request(kCmdEquUnload).itemId(heroId).u32(slot).itemId(equId).send();
}

int MainControl::handlePostEquUnload(Reader* reader) {
    const uint32_t equId = NetDataPool::popUInt(kCmdEquUnload);
    return handle(kCmdEquUnload, reader, [&] { takeOff(equId); });
}

int MainControl::getEquFragInfo() {
    return Request(kCmdGetEquFragInfo).send();
}

int MainControl::handleGetEquFragInfo(Reader* reader) {
    return handle(kCmdGetEquFragInfo, reader, [&] {
        // The reply is the full list, so the old stacks are dropped before the new ones are read.
        EquFragPool::getFragPool()->clear();
        rewards::readEquFragments(reader);
    });
}

int MainControl::postEquSynth(uint32_t resId, uint32_t quality) {
    NetDataPool::pushList(kCmdEquSynth, {resId, quality});
    return Request(kCmdEquSynth).u32(resId).u32(quality).send();
}

int MainControl::handlePostEquSynth(Reader* reader) {
    const IdList kept = NetDataPool::popList(kCmdEquSynth);
    return handle(kCmdEquSynth, reader, [&] {
        // The fragments spent are worked out here: the kind and quality come from the request, the
        // number from the config. If the request was not kept or the config has no such kind, no
        // fragments are taken off, but the new piece is still read and gained.
        if (const EquRes* kind = kept.empty() ? nullptr : ResPool::getEquPool()->getRes(kept.front())) {
            const EquFrag spent(kind->getResId(), EquQuality{kept.back()}, kind->getSynthCount());
            EquFragPool::getFragPool()->reduceFragment(&spent);
        }
        return rewards::gainEquipment(processEquInfo(reader));
    });
}
