/*
 * Answers which goods are on sale, how many the player may still buy and whether a purchase can go
 * ahead, and books a purchase into the local model. Goods records come from the config pools,
 * while MallPool holds what is offered and how much was bought. The limit follows the player's VIP
 * level, so the answers can change with it. checkVip and checkDiamonds respond to the player
 * themselves when they fail, and their callers just stop.
 */
#include "ui/shop/Goods.h"

#include <algorithm>

#include "config/ResPool.h"
#include "config/drop/ConsumeRes.h"
#include "config/drop/DropConsumeRes.h"
#include "config/drop/GifBagRes.h"
#include "control/game/Shortcuts.h"
#include "control/protocol/Rewards.h"
#include "model/battle/DropItemInfor.h"
#include "model/pool/MallPool.h"
#include "model/pool/PropsPool.h"
#include "ui/bag/BagParts.h"
#include "ui/common/item/BagFlow.h"

using namespace shortcuts;

namespace shop {
namespace {

const DropConsumeRes* findConsumeDrop(const MallRes& goods) {
    return ResPool::getDropConsumeResPool()->getRes(goods.getItemId());
}

// Props of one kind share a place, and counters take none.
bool checkRoomForProps(uint32_t resId) {
    const ConsumeRes* consumable = ResPool::getConsumeResPool()->getRes(resId);
    // A consumable that is not a pack, or a kind the player already holds, passes without a look
    // at the bag.
    if ((consumable && !consumable->getIsPack()) || player().findProps(resId)) return true;
    return BagFlow::checkRoom(BagFlow::kItemBag);
}

void gainProps(uint32_t resId, uint32_t count) {
    // An id of no known props kind adds nothing.
    if (!bag::findPropsKind(resId)) return;
    const auto props = stage::makeRef<Props>();
    props->setResId(resId);
    props->setCount(static_cast<int>(count));
    PropsPool::convertValue(props);
    rewards::gainProps(props);
}

}  // namespace

const MallRes* findGoods(uint32_t mallId) {
    return ResPool::getMallResPool()->getRes(mallId);
}

std::vector<const MallRes*> listOnSale(bool packs) {
    std::vector<const MallRes*> onSale;
    for (const auto& [sequence, mallId] : MallPool::getMallPool()->getAllMallInfo()) {
        const MallRes* goods = findGoods(mallId);
        // The comparison keeps presents alone when packs is true, and everything but presents when
        // it is false.
        if (!goods || (goods->getGoodsType() == MallRes::kGoodsPresent) != packs) continue;
        // A limit of 0 means the VIP level is too low, and such goods stay listed so that a tap
        // can reach the notice in checkVip. Goods with a limit of 5 and 5 bought drop out.
        if (getLimit(*goods) == 0 || getRemaining(*goods) > 0) onSale.push_back(goods);
    }
    // The pool's last entry comes first in the shop.
    std::ranges::reverse(onSale);
    return onSale;
}

bool isOnSale(uint32_t mallId) {
    const MallRes* goods = findGoods(mallId);
    if (!goods) return false;
    const std::vector<const MallRes*> onSale = listOnSale(goods->getGoodsType() == MallRes::kGoodsPresent);
    // Comparing pointers is enough, because both sides come from findGoods.
    return std::ranges::find(onSale, goods) != onSale.end();
}

Look describe(const MallRes& goods) {
    // The test relies on the order of the goods types: from presents upward there is no look to
    // give. Gift bags have a table of their own, and the types left over are read as drops.
    if (goods.getGoodsType() >= MallRes::kGoodsPresent) return {};
    if (goods.getGoodsType() == MallRes::kGoodsGifBag) {
        const GifBagRes* giftBag = ResPool::getGifBagResPool()->getRes(goods.getItemId());
        return giftBag ? Look{giftBag->getName(), giftBag->getImage()} : Look{};
    }
    const DropItemInfor drop(goods.getItemId());
    return {drop.getName(), drop.getImageName()};
}

uint32_t getLimit(const MallRes& goods) {
    return goods.getTotalSupply(player().getVipLv());
}

uint32_t getBought(const MallRes& goods) {
    const Mall* entry = MallPool::getMallPool()->getMallInfo(goods.getResId());
    // Goods without an entry in the pool count as not bought yet.
    return entry ? static_cast<uint32_t>(entry->getCount()) : 0;
}

uint32_t getRemaining(const MallRes& goods) {
    // Taking the smaller number keeps the unsigned subtraction from wrapping: a limit of 3 with 5
    // bought gives 0.
    return getLimit(goods) - std::min(getLimit(goods), getBought(goods));
}

bool checkVip(const MallRes& goods) {
    if (getLimit(goods) > 0) return true;
    game().loadMsgNotify(MsgNotify::kOk, "VIP等级不足，无法购买", kMsgVipTooLow);
    return false;
}

bool checkDiamonds(const MallRes& goods, uint32_t count) {
    // Multiplied in 64 bits, since a price of 100000 times 50000 is 5000000000, more than 32 bits
    // hold.
    if (player().getDiamondSum() >= uint64_t{goods.getCurPrice()} * count) return true;
    BagFlow::offerRecharge();
    return false;
}

bool checkRoom(const MallRes& goods, uint32_t count) {
    switch (goods.getGoodsType()) {
        case MallRes::kGoodsHero: return BagFlow::checkRoom(BagFlow::kHeroBag, count);
        case MallRes::kGoodsEqu: return BagFlow::checkRoom(BagFlow::kItemBag, count);
        case MallRes::kGoodsConsume: {
            // Consumable goods name a drop, and the drop names the props that end up in the bag,
            // so room is checked for the latter.
            const DropConsumeRes* drop = findConsumeDrop(goods);
            return checkRoomForProps(drop ? drop->getConsumeId() : 0);
        }
        case MallRes::kGoodsGifBag:
        // The count is not passed on, because any number of one kind fits in one place.
        case MallRes::kGoodsPresent: return checkRoomForProps(goods.getItemId());
        default: return true;
    }
}

void apply(const Purchase& purchase) {
    const uint64_t diamonds = player().getDiamondSum();
    const uint64_t cost = uint64_t{purchase.unitPrice} * purchase.count;
    // A cost above the balance leaves 0 and does not wrap.
    player().setDiamondSum(static_cast<uint32_t>(diamonds - std::min(diamonds, cost)));

    const uint32_t itemId = purchase.goods->getItemId();
    switch (purchase.goods->getGoodsType()) {
        case MallRes::kGoodsConsume:
            if (const DropConsumeRes* drop = findConsumeDrop(*purchase.goods)) {
                // The drop's amount counts for each unit bought: 3 units of a drop of 5 add 15.
                gainProps(drop->getConsumeId(), drop->getConsumeAmount() * purchase.count);
            }
            return;
        case MallRes::kGoodsGifBag: return gainProps(itemId, purchase.count);
        case MallRes::kGoodsPresent: return gainProps(itemId, 1);
        case MallRes::kGoodsHero:
        case MallRes::kGoodsEqu:
            // Heroes and equipment are added once for each new id in the purchase, so the ids
            // decide how many arrive, and an empty list adds none.
            for (const uint16_t newId : purchase.newItemIds) game().getSomeItems(itemId, newId);
            return;
        case MallRes::kGoodsFrag:
            // Fragments have no ids for the reply to list.
            for (uint32_t i = 0; i < purchase.count; ++i) game().getSomeItems(itemId, 0);
            return;
    }
}

}  // namespace shop
