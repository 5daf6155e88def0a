// Counters and bag items: opening, combining, more room, and gift codes.
#include "config/drop/AttachmentRes.h"
#include "config/drop/ConsumeRes.h"
#include "config/drop/PresentRes.h"
#include "server/commands/Families.h"
#include "server/rules/Configuration.h"
#include "server/rules/Inventory.h"
#include "server/rules/Random.h"
#include "server/rules/Reward.h"
#include "server/zone/Records.h"

namespace server {
namespace {

// Serves the requests on a player's counters and bag items. bagCommands gives out a table that
// pairs each command with its handler; a handler reads its arguments from the request, changes the
// player, writes the reply and returns kOk or the reason for refusing. Opening an item and
// redeeming a code both end in grantAndDescribe, which grants the drops and writes the reply. A
// code is noted on the player who used it, and checkGiftCode searches those notes.
constexpr uint32_t kExtensionPrice = 50;
constexpr uint32_t kExtensionPlaces = 5;
constexpr uint32_t kItemsPerCombination = 5;

struct GiftCode {
    enum Validity { kOncePerPlayer, kOnceInAll, kExpired };

    const char* text;
    // The position of its reward among the attachments. A player gets each reward from one code only.
    size_t reward;
    // kOncePerPlayer looks at the sender's used codes, kOnceInAll at those of every player as
    // well, and kExpired refuses whoever asks.
    Validity validity;
};

// "welcome" and "herohall" share position 4, so a player who used one gets kGiftKindUsed for the
// other.
constexpr GiftCode kGiftCodes[] = {
    {"welcome", 4, GiftCode::kOncePerPlayer},
    {"herohall", 4, GiftCode::kOncePerPlayer},
    {"first1", 2, GiftCode::kOnceInAll},
    {"beta", 1, GiftCode::kExpired},
};

// The replies of this family have no list for equipment fragments.
bool fitsTheReply(uint32_t drop) {
    return tableOf(drop) != kResDropEquFrag;
}

// Equipment fragments are struck out before the grant, so they are neither given nor reported. The
// list is taken by value because it is changed here.
Result grantAndDescribe(Request& request, std::vector<uint32_t> drops) {
    std::erase_if(drops, std::not_fn(fitsTheReply));
    Reward reward(request.player, request.random());
    if (Result refusal = reward.grantAll(drops)) return refusal;
    writeReward(request.out, reward, RewardLists::UpToProps);
    return kOk;
}

Result listProps(Request& request) {
    Counts props = request.player.props;
    // Where a counter has no consumable, it is kept under id 0.
    props.erase(0);
    writeCounts(request.out, props);
    return kOk;
}

// A present grants all its drops and needs no key; a gift bag costs a key and grants one drop by
// lottery.
Result openItem(Request& request) {
    Player& player = request.player;
    const uint32_t id = request.in.u32();
    if (!take(player.props[id], 1)) return kFailed;
    if (const PresentRes* present = ResPool::getPresentResPool()->getRes(id)) {
        return grantAndDescribe(request, present->getDropItemId());
    }

    // Filtered before the draw: a fragment that won would be struck out in grantAndDescribe and
    // leave the player with nothing.
    const Lottery contents = giftBagLottery(id).filtered(fitsTheReply);
    if (contents.drops.empty()) return kFailed;
    // The key is asked for once there is known to be something to draw.
    if (!take(counter(player, kPropsMysteryKey), 1)) return kTooFewKeys;
    return grantAndDescribe(request, {contents.drops[request.random().pick(contents.weights)]});
}

Result extendBag(Request& request) {
    static constexpr PropsType kBags[] = {kPropsHeroBag, kPropsEquBag};
    const uint32_t bag = request.in.u32();
    // Guards the array: 0 is the hero bag, 1 the equipment bag, and 2 or more is refused before
    // any payment.
    if (bag >= std::size(kBags)) return kFailed;
    if (Result refusal = payDiamonds(request.player, kExtensionPrice)) return refusal;
    uint32_t& size = counter(request.player, kBags[bag]);
    credit(size, kExtensionPlaces);
    request.out.u32(size).u32(counter(request.player, kPropsDiamond));
    return kOk;
}

// Scrolls make one of the next level, and a formation's papers make its book.
Result combine(Request& request) {
    // Levels +0 to +2 can be combined: five of kPropsScroll + 2 make one of + 3, which itself is
    // refused as material.
    constexpr uint32_t kTopScroll = kPropsScroll + 3;
    // Serves as the step from a paper down to its book and as the number of paper types:
    // kPropsLineupPaper + 2 makes kPropsLineupBook + 2.
    constexpr uint32_t kPaperToBook = kPropsLineupPaper - kPropsLineupBook;
    const ConsumeRes* material = ResPool::getConsumeResPool()->getRes(request.in.u32());
    const uint32_t type = material ? material->getConsumeType() : kPropsNone;
    const bool isScroll = type >= kPropsScroll && type < kTopScroll;
    const bool isPaper = type >= kPropsLineupPaper && type < kPropsLineupPaper + kPaperToBook;
    if (!isScroll && !isPaper) return kFailed;

    Player& player = request.player;
    // Taken by the consumable's id, while the product below is credited by its counter type.
    if (!take(player.props[material->getResId()], kItemsPerCombination))
        return isScroll ? kTooFewScrolls : kTooFewPapers;
    credit(counter(player, isScroll ? type + 1 : type - kPaperToBook), 1);
    return kOk;
}

Result checkGiftCode(const Request& request, const GiftCode& code) {
    auto hasUsedIt = [&](const Player* player) { return player->giftCodes.contains(code.text); };
    auto gaveTheSame = [&](const GiftCode& other) {
        return other.reward == code.reward && request.player.giftCodes.contains(other.text);
    };
    // Comes first, so an expired code is reported as expired even to someone who has used it.
    if (code.validity == GiftCode::kExpired) return kGiftCodeExpired;
    if (hasUsedIt(&request.player)) return kGiftCodeUsed;
    if (code.validity == GiftCode::kOnceInAll && std::ranges::any_of(request.world.players(), hasUsedIt)) {
        return kGiftCodeUsed;
    }
    return std::ranges::any_of(kGiftCodes, gaveTheSame) ? kGiftKindUsed : kOk;
}

Result redeemGiftCode(Request& request) {
    const std::string text = request.in.string();
    const GiftCode* code = std::ranges::find(kGiftCodes, text, &GiftCode::text);
    if (code == std::end(kGiftCodes)) return kNoSuchGiftCode;
    if (Result refusal = checkGiftCode(request, *code)) return refusal;

    auto* attachments = ResPool::getAttachmentResPool();
    // The table holds a position, not an id, so it is turned into a key of the attachments first.
    const AttachmentRes* reward = attachments->getRes(entryAt(attachments->getKey(), code->reward));
    if (!reward) return kNoSuchGiftCode;
    // Noted after the reward is found, so a code without one is not marked as used.
    request.player.giftCodes.insert(text);
    return grantAndDescribe(request, reward->getDropItemIds());
}

constexpr Handler<Request> kHandlers[] = {
    {kCmdGetPropsInfo, listProps}, {kCmdOpenProps, openItem},          {kCmdExtendBag, extendBag},
    {kCmdPropsSynth, combine},     {kCmdExchangeCode, redeemGiftCode},
};

}  // namespace

Handlers bagCommands() {
    return kHandlers;
}

}  // namespace server
