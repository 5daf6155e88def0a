// The diamond shop.
#include "config/ResPool.h"
#include "config/drop/DropConsumeRes.h"
#include "config/shop/MallRes.h"
#include "server/commands/Families.h"
#include "server/rules/Configuration.h"
#include "server/rules/Inventory.h"
#include "server/rules/Missions.h"
#include "server/rules/Progress.h"
#include "server/rules/Reward.h"

namespace server {
namespace {

// A supply of this many is no limit at all, and nobody buys more at once.
constexpr uint32_t kUnlimited = 999;
constexpr uint32_t kDiscountedStaminaPurchases = 2;
// Bought stamina may pass the maximum, but not without end.
constexpr uint32_t kStaminaHoardFactor = 5;

// The shop shows only what this lists, so goods never bought are here too.
Result listGoods(Request& request) {
    request.out.list(ResPool::getMallResPool()->getKey(),
                     [&](uint32_t id) { request.out.u32(id).u32(countIn(request.player.purchases, id)); });
    return kOk;
}

uint64_t priceOf(const MallRes& goods, uint32_t boughtBefore, uint32_t count) {
    uint64_t price = 0;
    for (uint32_t i = 0; i < count; ++i) {
        bool isFull = goods.getResId() == MallRes::kStrengthGoodsId && boughtBefore + i >= kDiscountedStaminaPurchases;
        price += isFull ? goods.getOrigiPrice() : goods.getCurPrice();
    }
    return price;
}

Result needRoomFor(const Player& player, const MallRes& goods) {
    if (goods.getGoodsType() == MallRes::kGoodsHero) return needHeroPlace(player);
    if (goods.getGoodsType() == MallRes::kGoodsEqu) return needItemPlace(player);
    const DropConsumeRes* drop = ResPool::getDropConsumeResPool()->getRes(goods.getItemId());
    bool isStamina = drop && drop->getConsumeId() == propsId(kPropsStrength);
    return isStamina && counter(player, kPropsStrength) >= kStaminaHoardFactor * maxStamina() ? kStaminaFull : kOk;
}

// Answers with one id for each hero or piece, and a placeholder for each fragment.
Result handOver(Request& request, const MallRes& goods, uint32_t count) {
    Reward reward(request.player);
    const MallRes::GoodsType type = goods.getGoodsType();
    if (type == MallRes::kGoodsGifBag || type == MallRes::kGoodsPresent) {
        credit(request.player.props[goods.getItemId()], count);
    } else if (Result refusal = reward.grant(goods.getItemId(), count)) {
        return refusal;
    }
    if (type == MallRes::kGoodsFrag) {
        request.out.u16List(std::vector<ItemId>(count));
    } else {
        request.out.u16List(type == MallRes::kGoodsHero ? reward.heroes : reward.equipment);
    }
    return kOk;
}

Result buy(Request& request) {
    Player& player = request.player;
    const MallRes* goods = ResPool::getMallResPool()->getRes(request.in.u32());
    const uint32_t type = request.in.u32();
    const uint32_t count = request.in.u32();
    if (!goods || goods->getGoodsType() != type) return kNoSuchGoods;
    // The client credits itself one present, whatever the count.
    if (count == 0 || count > (type == MallRes::kGoodsPresent ? 1 : kUnlimited)) return kFailed;

    uint32_t& bought = player.purchases[goods->getResId()];
    const uint32_t supply = goods->getTotalSupply(vipLevel(player));
    if (supply < kUnlimited && bought + count > supply) return kPurchaseLimitReached;
    if (Result refusal = needRoomFor(player, *goods)) return refusal;
    if (Result refusal = payDiamonds(player, priceOf(*goods, bought, count))) return refusal;

    credit(bought, count);
    if (goods->getResId() == MallRes::kStrengthGoodsId) countDeed(player, MissionRes::kTargetBuyStrength, count);
    countDeed(player, MissionRes::kTargetBuyProps, count);
    return handOver(request, *goods, count);
}

// There are no payments, so no offer has ever been bought.
Result listBoughtOffers(Request& request) {
    request.out.u32(0);
    return kOk;
}

constexpr Handler<Request> kHandlers[] = {
    {kCmdGetMallInfo, listGoods},
    {kCmdBuyProps, buy},
    {kCmdGetRechargeInfor, listBoughtOffers},
};

}  // namespace

Handlers shopCommands() {
    return kHandlers;
}

}  // namespace server
