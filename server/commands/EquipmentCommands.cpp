// Equipment and its fragments: wearing, forging, composing and selling.
#include "config/equip/EquResCfg.h"
#include "server/commands/Families.h"
#include "server/commands/Paging.h"
#include "server/rules/Configuration.h"
#include "server/rules/Inventory.h"
#include "server/rules/Missions.h"
#include "server/zone/Records.h"

namespace server {
namespace {

// Serves the requests on a player's pieces of equipment and their fragments. Handlers that use
// pieces up go through takeListedPieces, which consumes them and hands back their data so that
// experience or price can still be worked out. The others find a piece by its id and change it in
// place, or build a new one from fragments. Arguments are read in the order in which the client
// sends them. The rules come from the equipment configuration, which must be loaded before a
// handler needs it.
const EquResCfg& rules() {
    return *ResPool::getEquResCfg();
}

uint32_t qualityOf(const OwnedEquipment& piece) {
    return equipmentKind(piece.kind).getQuality();
}

// Consumes the pieces that the request lists. The piece that profits from them cannot be one of them.
Result takeListedPieces(Request& request, std::vector<OwnedEquipment>& consumed, ItemId receiver = 0) {
    const std::vector<ItemId> ids = request.in.u16List();
    // An empty list is refused. Without a receiver the test looks for id 0, which stands for no
    // piece.
    if (ids.empty() || holds(ids, receiver)) return kNoSuchEquipment;
    return consumeEquipment(request.player, ids, consumed);
}

Result listPieces(Request& request) {
    writePieces(request.out, request.player, readPage(request.in, request.player.equipment));
    return kOk;
}

Result listFragments(Request& request) {
    writeFragments(request.out, request.player.equipmentFragments);
    return kOk;
}

// All of the experience is paid for, even what the player's level leaves unused.
Result strengthen(Request& request) {
    Player& player = request.player;
    const ItemId id = request.in.u16();
    OwnedEquipment* piece = entryIn(player.equipment, id);
    if (!piece) return kNoSuchEquipment;
    if (piece->level >= player.level) return kEquipmentAtPlayerLevel;

    std::vector<OwnedEquipment> feed;
    // Passing the id as receiver keeps the piece itself out of the feed, so the pointer to it
    // stays good for the rest of the method.
    if (Result refusal = takeListedPieces(request, feed, id)) return refusal;
    uint32_t exp = 0;
    for (const OwnedEquipment& fed : feed) credit(exp, rules().getAbsorbExp(fed.kind, qualityOf(fed), fed.level));
    if (Result refusal = payCoins(player, rules().getUpgradeGlod(static_cast<int>(exp)))) return refusal;

    credit(piece->exp, exp);
    // Each pass pays for one level out of the piece's experience. With 250 saved at level 3 and
    // steps that cost 100 and 120, it reaches level 5 with 30 left. The level is tested first, so
    // nothing is taken once the player's level is reached.
    while (piece->level < player.level && take(piece->exp, rules().getUpgradeExp(piece->level, qualityOf(*piece)))) {
        ++piece->level;
    }
    // At the player's level the rest is dropped: for a player of level 5, the 30 of that example
    // become 0.
    if (piece->level == player.level) piece->exp = 0;
    // Counts once for each request, however many levels were gained.
    countDeed(player, MissionRes::kTargetEquStrong);
    writePiece(request.out.u32(counter(player, kPropsCoin)), player, id);
    return kOk;
}

Result rerollPiece(Request& request) {
    Player& player = request.player;
    const ItemId id = request.in.u16();
    OwnedEquipment* piece = entryIn(player.equipment, id);
    if (!piece) return kNoSuchEquipment;
    if (equipmentKind(piece->kind).getEquRace() != EquRes::kRaceWearable) return kFailed;
    // A reference, so the reply further down carries the balance after payment.
    uint32_t& stones = counter(player, kPropsBaptizeStone);
    if (!take(stones, rules().getBaptizeStoneNum())) return kTooFewRerollStones;

    reroll(*piece, request.random());
    countDeed(player, MissionRes::kTargetEquBaptize);
    writePiece(request.out.u32(stones), player, id);
    return kOk;
}

// Each piece goes to the slot of its kind, and is taken from whoever wears it.
Result dress(Request& request) {
    Player& player = request.player;
    OwnedHero* hero = entryIn(player.heroes, request.in.u16());
    if (!hero) return kNoSuchHero;
    // The request describes the whole outfit, so the hero starts bare and wears just what it
    // lists.
    hero->worn = {};
    for (size_t i = 0; i < kEquipPosCount; ++i) {
        const ItemId id = request.in.u16();
        if (id == 0) continue;
        const OwnedEquipment* piece = entryIn(player.equipment, id);
        if (!piece) return kNoSuchEquipment;
        const EquipPos slot = equipmentKind(piece->kind).getType();
        // Guards the array below against a kind whose type is not a slot.
        if (slot >= kEquipPosCount) return kFailed;
        // Must come before the piece is put on: it frees it from its earlier wearer, and
        // afterwards it would strip this hero as well.
        takeOff(player, id);
        hero->worn[slot] = id;
    }
    return kOk;
}

Result unload(Request& request) {
    const OwnedHero* hero = entryIn(request.player.heroes, request.in.u16());
    request.in.u32();  // the slot, which the piece implies
    const ItemId id = request.in.u16();
    if (!hero) return kNoSuchHero;
    // Empty slots hold 0, so id 0 would otherwise be found among the worn pieces.
    if (id == 0 || !holds(hero->worn, id)) return kNoSuchEquipment;
    takeOff(request.player, id);
    return kOk;
}

Result compose(Request& request) {
    Player& player = request.player;
    // Braces evaluate from left to right, so the kind is read first, as it comes on the wire.
    const FragmentKey key{request.in.u32(), request.in.u32()};
    const EquRes* kind = ResPool::getEquPool()->getRes(key.first);
    if (!kind || !player.equipmentFragments.contains(key)) return kNoSuchFragment;
    // A configured count of 0 is taken as 1, so that composing costs at least one fragment.
    if (!take(player.equipmentFragments, key, std::max(kind->getSynthCount(), 1u))) return kTooFewFragments;

    OwnedEquipment piece = plainEquipment(key.first, 1);
    reroll(piece, request.random());
    auto id = addEquipment(player, piece);
    if (!id) return kItemBagFull;
    writePiece(request.out, player, *id);
    return kOk;
}

Result sell(Request& request) {
    std::vector<OwnedEquipment> sold;
    if (Result refusal = takeListedPieces(request, sold)) return refusal;
    uint32_t& coins = counter(request.player, kPropsCoin);
    // The price depends on quality and level; experience saved towards the next level adds
    // nothing.
    for (const OwnedEquipment& piece : sold) credit(coins, rules().getGoldSell(qualityOf(piece), piece.level));
    request.out.u32(coins);
    return kOk;
}

constexpr Handler<Request> kHandlers[] = {
    {kCmdPageEquInfo, listPieces}, {kCmdGetEquFragInfo, listFragments},
    {kCmdEquStrong, strengthen},   {kCmdEquBaptize, rerollPiece},
    {kCmdEquUpdata, dress},        {kCmdEquUnload, unload},
    {kCmdEquSynth, compose},       {kCmdSellEquip, sell},
};

}  // namespace

Handlers equipmentCommands() {
    return kHandlers;
}

}  // namespace server
