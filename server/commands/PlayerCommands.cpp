// The player's own record, and the ids of what he owns.
#include "server/commands/Families.h"
#include "server/rules/Configuration.h"
#include "server/rules/Inventory.h"
#include "server/rules/Progress.h"
#include "server/social/Friendship.h"
#include "server/zone/Records.h"
#include "stage/base/Utf8.h"

namespace server {
namespace {

constexpr uint32_t kRenamePrice = 300;
constexpr size_t kMaxSignatureLength = 20;

// The start of a load. A retry and the day's turn load again too, and the client still lists the strangers offered as
// assists, so they stay offered.
Result sendPlayer(Request& request) {
    Player& player = request.player;
    request.out.string(player.name).string(player.signature).u32(player.id).string(inviteCode(player.id));
    request.out.u32(static_cast<uint32_t>(player.invitees.size())).u32(player.guideStep).u32(player.inviter != 0);
    writeStatus(request.out, player);
    tellFriendsOfArrival(request.world, player);
    return kOk;
}

void sortStrongestFirst(const Player& player, std::span<ItemId> ids) {
    std::ranges::stable_sort(ids, std::greater(), [&](ItemId id) {
        const OwnedHero& hero = player.heroes.at(id);
        return std::tuple(hero.quality, hero.exceed, hero.level);
    });
}

// The client takes these lists unsorted, and its screens rely on their order.
Result sendIds(Request& request) {
    const Player& player = request.player;
    std::vector<ItemId> team = player.team;
    std::vector<ItemId> bench = player.bench;
    std::vector<ItemId> rest;
    for (const auto& [id, hero] : player.heroes) {
        if (!isInLineup(player, id)) rest.push_back(id);
    }
    sortStrongestFirst(player, std::span(team).subspan(1));
    sortStrongestFirst(player, bench);
    sortStrongestFirst(player, rest);

    std::vector<ItemId> all;
    for (const auto* part : {&team, &bench, &rest}) all.insert(all.end(), part->begin(), part->end());
    WireWriter& out = request.out;
    out.u16List(all).u16(team.front()).u16List(team).u16List(bench);

    std::vector<ItemId> pieces;
    for (const auto& [id, piece] : player.equipment) pieces.push_back(id);
    std::ranges::stable_sort(pieces, std::greater(), [&](ItemId id) {
        const OwnedEquipment& piece = player.equipment.at(id);
        return std::pair(equipmentKind(piece.kind).getQuality(), piece.level);
    });
    out.list(pieces, [&](ItemId id) { out.u16(id).u16(wearerOf(player, id)); });
    return kOk;
}

Result setSignature(Request& request) {
    const std::string text = request.in.string();
    const std::u32string characters = stage::utf8::decode(text);
    bool isWellFormed = stage::utf8::encode(characters) == text;
    if (!isWellFormed || characters.size() > kMaxSignatureLength) return kFailed;
    request.player.signature = text;
    return kOk;
}

// The device only moves the tutorial on. A step back is not taken, lest it bring back what the tutorial hands out.
Result setGuideStep(Request& request) {
    request.player.guideStep = std::max(request.player.guideStep, request.in.u32());
    return kOk;
}

Result changeName(Request& request) {
    const std::string name = request.in.string();
    if (!isLegalName(name)) return kInvalidName;
    if (request.world.isNameTaken(name)) return kNameTaken;
    if (Result refusal = payDiamonds(request.player, kRenamePrice)) return refusal;
    request.player.name = name;
    request.out.u32(counter(request.player, kPropsDiamond));
    return kOk;
}

constexpr Handler<Request> kHandlers[] = {
    {kCmdGetPlayerInfo, sendPlayer}, {kCmdPlayerIdList, sendIds},  {kCmdSignName, setSignature},
    {kCmdGuideStep, setGuideStep},   {kCmdChangeName, changeName},
};

}  // namespace

Handlers playerCommands() {
    return kHandlers;
}

}  // namespace server
