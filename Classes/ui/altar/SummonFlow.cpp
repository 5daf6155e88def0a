/*
 * Takes a summon from the button to the result screen. An order is checked for balance and then
 * for room, a tenfold rare one is confirmed in a box, and the request is sent. The reply is
 * matched with the request it answers, from which the order is rebuilt, its price deducted locally
 * and the result screen opened.
 */
#include "ui/altar/SummonFlow.h"

#include <algorithm>

#include "control/game/Shortcuts.h"
#include "stage/base/Log.h"

using namespace shortcuts;

namespace {

enum SummonKind : uint32_t { kRare = 0, kFriend = 1, kPray = 2 };

// The member pointers let order() and pay() treat friendship points, diamonds and coins alike.
struct Tariff {
    SummonKind kind;
    uint32_t once;
    uint32_t tenTimes;
    uint32_t (GMPlayer::*getBalance)() const;
    void (GMPlayer::*setBalance)(uint32_t);
    const char* shortfall;
};

constexpr Tariff kFriendTariff{kFriend, 200, 2000, &GMPlayer::getFriPoint, &GMPlayer::setFriPoint, "您的友情点不足"};
// Ten rare summons cost 2700 rather than 10 times 300; the other two tariffs give no discount. The
// confirmation text in order() repeats the 2700 and must change with it.
constexpr Tariff kRareTariff{kRare, 300, 2700, &GMPlayer::getDiamondSum, &GMPlayer::setDiamondSum, "您的钻石不足"};
constexpr Tariff kPrayTariff{kPray, 20000, 200000, &GMPlayer::getCoinSum, &GMPlayer::setCoinSum, "您的金币不足"};

const Tariff& tariffOf(const SummonOrder& order) {
    if (order.summonTag == kTagSummonFriend) return kFriendTariff;
    // Any tag but friend and pray falls to the rare tariff.
    return order.summonTag == kTagSummonPray ? kPrayTariff : kRareTariff;
}

constexpr uint32_t kTenTimes = 10;

// The order that a summon sent as kind, count and whether paid stands for: the reply does not say.
SummonOrder orderOf(const SentRequest& sent) {
    const auto kind = static_cast<SummonKind>(sent.number(0));
    return {.summonTag = kind == kFriend ? kTagSummonFriend
                         : kind == kPray ? kTagSummonPray
                                         : kTagSummonRare,
            .isTen = sent.number(1) == kTenTimes,
            .isFree = sent.number(2) == 0};
}

// The reply carries no balance.
void pay(const SummonOrder& order) {
    const Tariff& tariff = tariffOf(order);
    const uint32_t balance = (player().*tariff.getBalance)();
    (player().*tariff.setBalance)(balance - std::min(balance, order.getPrice()));
}

}  // namespace

uint32_t SummonOrder::getPrice() const {
    // Free wins over the count, so a free order passes the balance check even at a balance of 0.
    if (isFree) return 0;
    return isTen ? tariffOf(*this).tenTimes : tariffOf(*this).once;
}

void SummonFlow::order(const SummonOrder& order) {
    const Tariff& tariff = tariffOf(order);
    if ((player().*tariff.getBalance)() < order.getPrice()) {
        return game().loadMsgNotify(MsgNotify::kOk, tariff.shortfall, kMsgSummonShort);
    }
    if (!checkRoom(order)) return;
    // Nothing is sent yet; handleForm() sends once the player agrees.
    if (tariff.kind == kRare && order.isTen) {
        return game().loadMsgNotify(MsgNotify::kOkCancel, "确定花费2700钻石进行十连抽吗？", kMsgTenSummon);
    }
    send(order);
}

// One free place admits ten summons too.
bool SummonFlow::checkRoom(const SummonOrder& order) const {
    // Rare orders, tenfold or made at the altar, get a box with choices when the hero bag is full.
    // The others leave the message to BagFlow.
    const bool hasOwnWording = order.summonTag == kTagSummonRare && (order.isTen || m_screen == kAltar);
    if (hasOwnWording && !BagFlow::hasRoom(BagFlow::kHeroBag)) {
        game().loadMsgNotify(MsgNotify::kHeroBagFull, "您的酒馆上限已满,您可以选择", kMsgHeroBagFull);
        return false;
    }
    return order.summonTag == kTagSummonPray ? BagFlow::checkRoom() : BagFlow::checkRoom(BagFlow::kHeroBag);
}

void SummonFlow::send(const SummonOrder& order) {
    // orderOf() reads these three numbers back by position, so both must change together. A free
    // rare summon is 0, 1, 0.
    game().altarSummon(tariffOf(order).kind, order.isTen ? kTenTimes : 1, order.isFree ? 0 : 1);
}

bool SummonFlow::handleForm(uint32_t tag, uint32_t type, uint32_t value) {
    if (tag != kFormMsgBoxAnswer || value != kMsgTenSummon) return m_bags.handleForm(tag, type, value);
    // The answer brings no order, but only a tenfold rare one asks, so it can be rebuilt here.
    if (type == MsgNotify::kAnswerOk) send({.summonTag = kTagSummonRare, .isTen = true});
    return true;
}

std::optional<SummonOrder> SummonFlow::handleSummoned(uint32_t result, const void* data, uint32_t mustDropFive) {
    const SentRequest* sent = game().answeringFrom(m_owner);
    if (!sent || result != kErrNone) return std::nullopt;
    const SummonOrder order = orderOf(*sent);
    // Paid before the results are looked at, so a granted summon that brings nothing still lowers
    // the balance; a refused one returns earlier and costs nothing.
    pay(order);
    const auto* results = static_cast<const SummonResultMap*>(data);
    if (!results || results->empty()) {
        stage::log("Summon get nothing");
        return std::nullopt;
    }
    game().switchToSummonSuccessLayer(order.summonTag, order.isTen, *results, mustDropFive);
    return order;
}
