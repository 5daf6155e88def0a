/*
 * Leads the player from a full bag to a way out of it. `checkRoom` opens the full box, whose
 * answer returns through `handleForm` and either switches to another screen or opens the purchase
 * box. Accepting that one sends the request, or offers a recharge if diamonds are short. The new
 * size is stored only when the reply reaches `handleNotify`. Boxes are recognised by their message
 * ids alone, so the flow keeps no record of which one is open.
 */
#include "ui/common/item/BagFlow.h"

#include <algorithm>
#include <array>

#include "control/GameControl.h"
#include "model/Model.h"
#include "model/player/GMPlayer.h"
#include "ui/common/LayerStack.h"

namespace {

// The two boxes of one bag: the notice that it is full and the question whether to extend it.
// `kBoxes` is indexed by `Bag`, so its entries must stay in the order of that enum.
struct BagBoxes {
    MsgNotify::MsgType fullType;
    const char* fullText;
    uint32_t fullId;
    const char* extendText;
    uint32_t extendId;
};

// By bag.
constexpr std::array<BagBoxes, 2> kBoxes{{
    {MsgNotify::kHeroBagFull, "您的酒馆上限已满，您可以选择", kMsgHeroBagFull, "购买5个英雄背包携带上限，需花费50钻石",
     kMsgBuyHeroBagSlots},
    {MsgNotify::kItemBagFull, "您的背包已满，您可以选择", kMsgItemBagFull, "购买5个物品背包携带上限，需花费50钻石",
     kMsgBuyItemBagSlots},
}};

// The boxes that a flow opens and answers.
bool isFlowBox(uint32_t msgId) {
    return msgId == kMsgGoRecharge || std::ranges::any_of(kBoxes, [msgId](const BagBoxes& boxes) {
               return boxes.fullId == msgId || boxes.extendId == msgId;
           });
}

// The texts in `kBoxes` name this price as well, so the two must change together.
constexpr uint32_t kExtensionPrice = 50;
// The sell screen's caller tag that leads back to the hall.
constexpr uint32_t kSellThenHall = 1;

GameControl& game() {
    return *GameControl::getControl();
}

GMPlayer& player() {
    return *Model::getModel()->getPlayer();
}

}  // namespace

uint32_t BagFlow::getCarried(Bag bag) {
    const int count = bag == kHeroBag ? player().getAllHeroCount() : player().getEquCount() + player().getPropsCount();
    return static_cast<uint32_t>(count);
}

uint32_t BagFlow::getCapacity(Bag bag) {
    return bag == kHeroBag ? player().getHeroBag() : player().getEquBag();
}

bool BagFlow::hasRoom(Bag bag, uint32_t places) {
    // The sum is made in 64 bits, so a large `places` cannot wrap round and seem to fit. An exact
    // fit counts as room: 48 carried and 2 more go into 50.
    return uint64_t{getCarried(bag)} + places <= getCapacity(bag);
}

bool BagFlow::checkRoom(Bag bag, uint32_t places) {
    if (hasRoom(bag, places)) return true;
    showFull(bag);
    return false;
}

void BagFlow::showFull(Bag bag) {
    game().loadMsgNotify(kBoxes[bag].fullType, kBoxes[bag].fullText, kBoxes[bag].fullId);
}

void BagFlow::askToExtend(Bag bag) {
    game().loadMsgNotify(MsgNotify::kOkCancel, kBoxes[bag].extendText, kBoxes[bag].extendId);
}

void BagFlow::offerRecharge() {
    game().loadMsgNotify(MsgNotify::kOkCancel, "您的钻石不足，是否充值", kMsgGoRecharge);
}

bool BagFlow::handleForm(uint32_t tag, uint32_t type, uint32_t value) {
    // For a box answer, `value` is the id of the box and `type` the button pressed. A refusal is
    // still the flow's business and returns true; an unknown id is left to the screen.
    if (tag != kFormMsgBoxAnswer) return false;
    const bool accepted = type == MsgNotify::kAnswerOk;
    switch (value) {
        case kMsgHeroBagFull: takeWayOut(kHeroBag, type); return true;
        case kMsgItemBagFull: takeWayOut(kItemBag, type); return true;
        case kMsgBuyHeroBagSlots:
        case kMsgBuyItemBagSlots:
            if (accepted) extend(value == kMsgBuyHeroBagSlots ? kHeroBag : kItemBag);
            return true;
        case kMsgGoRecharge:
            if (accepted) game().switchToRechargeLayer(m_returnTag);
            return true;
        default: return false;
    }
}

void BagFlow::closeBoxes() const {
    for (RZDrawLayer* layer : kit::layersTopFirst()) {
        // Layers come from the top down, so the walk ends at the owner and leaves boxes beneath it
        // alone. The box that reports success is not among those that `isFlowBox` knows.
        if (layer == m_owner) return;
        const auto* box = dynamic_cast<MsgNotify*>(layer);
        if (box && isFlowBox(box->getId())) game().closePopup(layer);
    }
}

bool BagFlow::handleNotify(uint32_t code, uint32_t result, const void* data) {
    // Which bag grew is the record's: the reply gives only the new size.
    const SentRequest* sent = code == kCmdExtendBag ? game().answeringFrom(m_owner) : nullptr;
    // Null for other commands, and for an extension that this flow's owner did not send; another
    // screen may then take the reply.
    if (!sent) return false;
    const Bag bag = sent->number(0) == kHeroBag ? kHeroBag : kItemBag;
    // A reply without data counts as a failure too, since there is no size to read.
    if (result != 0 || !data) {
        game().loadMsgNotify(MsgNotify::kOk, "扩充失败");
        return true;
    }

    // This is the bag's whole new size, not the number of places gained, so it replaces the old
    // one.
    const uint32_t size = *static_cast<const uint32_t*>(data);
    if (bag == kHeroBag) {
        player().setHeroBag(size);
    } else {
        player().setEquBag(size);
    }
    if (m_extendedMsgId != kUnannounced) game().loadMsgNotify(MsgNotify::kOk, "扩充成功", m_extendedMsgId);
    return true;
}

void BagFlow::takeWayOut(Bag bag, uint32_t answer) {
    // Refining and swallowing lead to the same screens for either bag; an answer not listed here
    // does nothing.
    switch (answer) {
        case MsgNotify::kAnswerRefine: return game().switchToHeroRefiSwitchLayer();
        case MsgNotify::kAnswerSwallow: return game().switchToHeroBag();
        case MsgNotify::kAnswerSell:
            return bag == kHeroBag ? game().switchToHeroSellLayer(kSellThenHall) : game().switchToEquipSellLayer();
        case MsgNotify::kAnswerExpand: return askToExtend(bag);
        default: return;
    }
}

void BagFlow::extend(Bag bag) {
    // Exactly 50 diamonds are enough. Nothing is deducted here, and the capacity stays as it was
    // until the reply.
    if (player().getDiamondSum() < kExtensionPrice) return offerRecharge();
    game().extendBag(bag);
}
