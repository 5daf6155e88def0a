/*
 * Sells stamina for diamonds in three steps: a box asks, its OK sends the purchase, and the
 * successful reply is applied to the local model. The askers, not finished questions, go to
 * `offer_box::ask`, so price, purchases left and fullness are read from the model anew when a box
 * asks again. `handleForm` and `handleNotify` are where a screen feeds in the later steps.
 */
#include "ui/common/item/StaminaOffer.h"

#include "config/ResPool.h"
#include "config/drop/ConsumeRes.h"
#include "config/drop/DropConsumeRes.h"
#include "config/shop/MallRes.h"
#include "control/GameControl.h"
#include "control/game/Shortcuts.h"
#include "model/pool/MallPool.h"
#include "model/pool/PropsPool.h"
#include "stage/base/Log.h"
#include "ui/common/item/BagFlow.h"
#include "ui/common/layout/Builders.h"

using namespace shortcuts;

namespace {

constexpr uint32_t kGoodsId = MallRes::kStrengthGoodsId;

const MallRes* goods() {
    return ResPool::getMallResPool()->getRes(kGoodsId);
}

// Follows the goods to a drop entry, and that to the consumable it gives; a gap in either table
// grants nothing. `goods()` must not be null here, which `handleNotify` checks first.
void grantItem() {
    const DropConsumeRes* drop = ResPool::getDropConsumeResPool()->getRes(goods()->getItemId());
    const ConsumeRes* item = drop ? ResPool::getConsumeResPool()->getRes(drop->getConsumeId()) : nullptr;
    if (!item) return;
    // Stamina is kept in units while the drop counts points, so only stamina is multiplied.
    const uint32_t unit = item->getConsumeType() == kPropsStrength ? GMPlayer::kStrengthUnitsPerPoint : 1;
    PropsPool::getPropsPool()->addPlayerProperty(item->getConsumeType(), drop->getConsumeAmount() * unit);
}

std::optional<offer_box::Question> askToBuy() {
    if (StaminaOffer::getPurchasesLeft() == 0) {
        return offer_box::Question{MsgNotify::kOk, "当前体力购买次数已满\n提升VIP等级可获得更多的购买次数"};
    }
    return offer_box::Question{
        MsgNotify::kOkCancel,
        stage::format("您的体力不足,花费%u钻石可快速补充120体力\n今日剩余购买次数:%u\n提升VIP等级可获得更多的购买次数",
                      StaminaOffer::getPrice(), StaminaOffer::getPurchasesLeft()),
        kMsgBuyStrength};
}

std::optional<offer_box::Question> askUnlessFull() {
    if (auto full = StaminaOffer::askIfFull(StaminaOffer::isFull())) return full;
    return askToBuy();
}

}  // namespace

uint32_t StaminaOffer::getPrice() {
    return goods() ? goods()->getCurPrice() : 0;
}

uint32_t StaminaOffer::getPurchasesLeft() {
    if (!goods() || goods()->getTotalSupply().empty()) return 0;
    const auto& supply = goods()->getTotalSupply();
    // A level past the table's end takes its last entry: with {1, 2, 3} and VIP 5 the limit is 3.
    const uint32_t limit = supply[std::min<size_t>(player().getVipLv(), supply.size() - 1)];
    const Mall* bought = MallPool::getMallPool()->getMallInfo(kGoodsId);
    // Subtracts at most the limit, so 4 bought against a limit of 3 leaves 0 instead of wrapping
    // round.
    return limit - std::min<uint32_t>(limit, bought ? bought->getCount() : 0);
}

bool StaminaOffer::isFull() {
    return player().getCurStrength() * GMPlayer::kStrengthUnitsPerPoint >= player().getMaxStrength();
}

std::optional<offer_box::Question> StaminaOffer::askIfFull(bool full) {
    if (!full) return std::nullopt;
    return offer_box::Question{MsgNotify::kOk, "当前体力已达最大值,无法购买"};
}

void StaminaOffer::show() {
    offer_box::ask(askToBuy);
}

void StaminaOffer::showUnlessFull() {
    offer_box::ask(askUnlessFull);
}

void StaminaOffer::buy() {
    // Without the goods the price is 0, so this test passes and the next line is what stops the
    // purchase.
    if (player().getDiamondSum() < getPrice()) return BagFlow::offerRecharge();
    if (goods()) game().buyProps(kGoodsId, goods()->getGoodsType(), 1);
}

bool StaminaOffer::handleForm(uint32_t tag, uint32_t type, uint32_t value) {
    if (tag != kFormMsgBoxAnswer || type != MsgNotify::kAnswerOk || value != kMsgBuyStrength) return false;
    buy();
    return true;
}

bool StaminaOffer::handleNotify(const stage::Ref* screen, uint32_t code, uint32_t result, stage::Node* content) {
    // Only the purchase that the screen sent is charged and granted here; any other 2026 is its sender's.
    const SentRequest* sent = code == kCmdBuyProps ? game().answeringFrom(screen) : nullptr;
    // A failed purchase is left to the screen as well, with nothing charged.
    if (!sent || sent->number(0) != kGoodsId || result != 0 || !goods()) return false;
    PropsPool::getPropsPool()->subPlayerProperty(kPropsDiamond, getPrice());
    grantItem();
    if (Mall* bought = MallPool::getMallPool()->getMallInfo(kGoodsId)) bought->addCount(1);
    if (content) kit::showHint(content, "购买体力成功");
    return true;
}
