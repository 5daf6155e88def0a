/*
 * Sends the requests for props, the bag, the mall and recharge offers, and applies their replies
 * to the model. Each request has a handler under the same command code, which reads the reply's
 * fields in their wire order and then lets listeners know. What a handler finds for its listeners
 * sits in a local whose address goes along with the announcement, so a listener must copy what it
 * wants to keep. A purchase also leaves its own fields in NetDataPool, because its handler needs
 * them again.
 */
#include "config/ResPool.h"
#include "config/drop/ConsumeRes.h"
#include "config/drop/DropConsumeRes.h"
#include "config/pool/ResIdCfgPool.h"
#include "config/shop/MallRes.h"
#include "control/MainControl.h"
#include "control/protocol/NetDataPool.h"
#include "control/protocol/Reply.h"
#include "control/protocol/Request.h"
#include "control/protocol/Rewards.h"
#include "model/ModelNotifyId.h"
#include "model/player/GMPlayer.h"
#include "model/pool/MallPool.h"
#include "model/pool/PropsPool.h"
#include "model/welfare/WelfareInformation.h"

using namespace reply;

namespace {

// Follows the goods to what they finally grant: mall entry, item id, drop entry, consumable, and
// that one's type. The item id must be of the drop kind before it is looked up among the drops. An
// entry missing anywhere on the way gives false.
bool grantsStrength(uint32_t mallId) {
    const MallRes* goods = ResPool::getMallResPool()->getRes(mallId);
    if (!goods || ResPool::getResIdCfgPool()->getResType(goods->getItemId()) != kResDropConsume) return false;
    const DropConsumeRes* drop = ResPool::getDropConsumeResPool()->getRes(goods->getItemId());
    const ConsumeRes* granted = drop ? ResPool::getConsumeResPool()->getRes(drop->getConsumeId()) : nullptr;
    return granted && granted->getConsumeType() == kPropsStrength;
}

}  // namespace

// Both arguments are ignored: the request carries no fields, and its reply replaces the whole
// list.
int MainControl::getPropsInfo(uint32_t /*first*/, uint32_t /*count*/) {
    return Request(kCmdGetPropsInfo).send();
}

int MainControl::handleGetPropsInfo(Reader* reader) {
    return handle(kCmdGetPropsInfo, reader, [&] {
        // Counts and list are emptied before the rows are read, because the reply is a full list
        // and the rows go in through the same gainProps as a reward. Without this, props that are
        // gone would stay.
        PropsPool::getPropsPool()->resetCounts();
        player()->clearPropsList();
        forEach(reader, [&] { rewards::gainProps(processPropsInfo(reader)); });
    });
}

int MainControl::openProps(uint32_t propsId) {
    return Request(kCmdOpenProps).u32(propsId).send();
}

int MainControl::handleOpenProps(Reader* reader) {
    GainedItemMap gained;
    const auto apply = [&] { gained = rewards::readGainedItems(reader); };
    return handle(kCmdOpenProps, reader, apply, &gained);
}

int MainControl::sellEquipment(const std::set<uint32_t>& equIds) {
    return Request(kCmdSellEquip).itemIdList({equIds.begin(), equIds.end()}).send();
}

int MainControl::handleSellEquip(Reader* reader) {
    uint32_t coinSum = 0;
    const auto apply = [&] { coinSum = readU32(reader); };
    return handle(kCmdSellEquip, reader, apply, &coinSum);
}

int MainControl::extendBag(uint32_t bagType) {
    return Request(kCmdExtendBag).u32(bagType).send();
}

// The bag size comes first in the reply and the diamonds second, so the two reads cannot change
// places. The diamonds are set to the value read, not reduced by a price.
int MainControl::handleExtendBag(Reader* reader) {
    uint32_t bagSize = 0;
    const auto apply = [&] {
        bagSize = readU32(reader);
        player()->setDiamondSum(readU32(reader));
    };
    return handle(kCmdExtendBag, reader, apply, &bagSize);
}

int MainControl::getMallInfo() {
    return Request(kCmdGetMallInfo).send();
}

int MainControl::handleGetMallInfo(Reader* reader) {
    return handle(kCmdGetMallInfo, reader, [&] {
        forEach(reader, [&] { MallPool::getMallPool()->addMall(processMallInfo(reader)); });
        // Runs once, after the last row, so that it works on the full list of goods.
        MallPool::getMallPool()->updateStrengthPrice();
    });
}

int MainControl::buyProps(uint32_t mallId, uint32_t goodsType, uint32_t count) {
    const IdList fields = {mallId, goodsType, count};
    // The same list is kept and sent. The handler relies on its order: the mall id is at the
    // front, the count at the back.
    NetDataPool::pushList(kCmdBuyProps, fields);
    return Request(kCmdBuyProps).u32s(fields).send();
}

int MainControl::handleBuyProps(Reader* reader) {
    // Taken out before the reply is decoded, so the entry is gone whatever the result and cannot
    // be mistaken for that of a later purchase.
    const IdList kept = NetDataPool::popList(kCmdBuyProps);
    NewItemIdList newIds;
    const uint32_t result = decode(reader, [&] { newIds = readItemIdList(reader); });
    // Buying strength makes two announcements, this one first. For a kept list of {12, 1, 3},
    // where goods 12 grant strength, it carries the count 3. The result goes with it, so its
    // listeners also hear of a refusal.
    if (!kept.empty() && grantsStrength(kept.front())) announce(kNotifyBuyStrength, result, &kept.back());
    return announce(kCmdBuyProps, result, &newIds);
}

int MainControl::propsSynth(uint32_t propsId) {
    return Request(kCmdPropsSynth).u32(propsId).send();
}

int MainControl::handlePropsSynth(Reader* reader) {
    return handle(kCmdPropsSynth, reader);
}

int MainControl::getRechargeInfor() {
    return Request(kCmdGetRechargeInfor).send();
}

int MainControl::handleGetRechargeInfor(Reader* reader) {
    return handle(kCmdGetRechargeInfor, reader, [&] {
        forEach(reader, [&] {
            // The id is read in a statement of its own: C++ does not fix the order in which
            // arguments are evaluated, so two reads within one call could swap id and value.
            const uint32_t offerId = readU32(reader);
            WelfareInformation::getInstance()->setRechargeInfor(offerId, readU32(reader));
        });
    });
}
