// What the developer test menu sends: it changes the sender's own player at will.
#include "server/commands/Families.h"
#include "server/rules/Configuration.h"
#include "server/rules/Inventory.h"
#include "server/rules/Progress.h"
#include "server/zone/Records.h"

namespace server {
namespace {

// These commands send item ids in 32 bits.
ItemId readWideId(WireReader& in) {
    const uint32_t id = in.u32();
    // A larger id becomes 0 instead of being cut to 16 bits, where 65537 would turn into 1 and
    // name another item.
    return id <= UINT16_MAX ? static_cast<ItemId>(id) : 0;
}

Result giveHero(Request& request) {
    const uint32_t kind = request.in.u32();
    if (!ResPool::getHeroPool()->getRes(kind)) return kNoSuchHero;
    auto id = addHero(request.player, {kind, kQualityGreen});
    if (!id) return kHeroBagFull;
    writeHero(request.out, request.player, *id);
    return kOk;
}

Result deleteHero(Request& request) {
    Player& player = request.player;
    const ItemId id = readWideId(request.in);
    if (id == player.team.front()) return kHeroInLineup;
    // The id leaves the team and the bench before the hero goes, so neither keeps the id of a
    // deleted hero. The first of the team was refused above.
    std::erase(player.team, id);
    std::erase(player.bench, id);
    return player.heroes.erase(id) ? kOk : kNoSuchHero;
}

Result givePiece(Request& request) {
    const uint32_t kind = request.in.u32();
    if (!ResPool::getEquPool()->getRes(kind)) return kNoSuchEquipment;
    OwnedEquipment piece = plainEquipment(kind, 1);
    reroll(piece, request.random());
    auto id = addEquipment(request.player, piece);
    if (!id) return kItemBagFull;
    writePiece(request.out, request.player, *id);
    return kOk;
}

Result deletePiece(Request& request) {
    const ItemId id = readWideId(request.in);
    // Taken off first, so that no hero goes on wearing a piece that is gone.
    takeOff(request.player, id);
    return request.player.equipment.erase(id) ? kOk : kNoSuchEquipment;
}

Result setValues(Request& request) {
    Player& player = request.player;
    // Each call reads the next number of the request, so the order of the lines below is the order
    // on the wire. Numbers above INT32_MAX are lowered to it.
    auto next = [&] { return std::min<uint32_t>(request.in.u32(), INT32_MAX); };
    counter(player, kPropsCoin) = next();
    counter(player, kPropsDiamond) = next();
    player.friendPoints = next();
    // The request names a VIP level, but the player keeps experience, so the threshold of that
    // level is stored.
    player.vipExp = vipThreshold(next());
    player.exp = next();
    player.souls = next();
    counter(player, kPropsBaptizeStone) = next();
    counter(player, kPropsEvolveStone) = next();
    // The level can rise but not fall: at level 30 with a top level of 60, a request for 10 gives
    // 30 and one for 80 gives 60. The inner max keeps the upper bound from dropping below the
    // lower one, which std::clamp does not allow.
    setLevel(player, std::clamp(next(), player.level, std::max(player.level, topLevel())));
    return kOk;
}

constexpr Handler<Request> kHandlers[] = {
    {kCmdTestAddHero, giveHero},      {kCmdTestDeleteHero, deleteHero},    {kCmdTestAddEqu, givePiece},
    {kCmdTestDeleteEqu, deletePiece}, {kCmdTestPostPlayerInfo, setValues},
};

}  // namespace

Handlers developerCommands() {
    return kHandlers;
}

}  // namespace server
