/*
 * Handles sign-in, gifts, the lucky rotary, friend awards and codes. Replies to the get commands
 * refresh state kept in WelfareInformation or FriendAwardManage, while several replies that grant
 * something hand it to listeners through a local object that exists only during the announcement.
 * The sign-in, present and rotary handlers share the one WelfareInformation instance. Friend
 * awards come both as a full list and as single notices, and both go through updateAward().
 */
#include "control/MainControl.h"
#include "control/protocol/NetDataPool.h"
#include "control/protocol/Reply.h"
#include "control/protocol/Request.h"
#include "control/protocol/Rewards.h"
#include "model/friend/FriendAwardManage.h"
#include "model/friend/FriendInfoPool.h"
#include "model/player/GMPlayer.h"
#include "model/welfare/WelfareInformation.h"

using namespace reply;

namespace {

int handleNewItemIdLists(CommandCode code, Reader* reader) {
    NewItemIdLists ids;
    const auto apply = [&] {
        // Read into a variable first because C++ leaves the order of evaluating function arguments
        // open; two reads inside emplace() could swap the lists.
        const NewItemIdList heroes = readItemIdList(reader);
        ids.emplace(heroes, readItemIdList(reader));
    };
    return handle(code, reader, apply, &ids);
}

void updateAward(FriendAwardStatus* award) {
    // An award already held is updated in place, so its object stays the same one and a repeated
    // id does not add a second entry.
    if (FriendAwardStatus* held = FriendAwardManage::getManage()->getItem(award->getResId())) {
        held->setCount(award->getCount());
        held->setStatus(award->getStatus());
    } else {
        FriendAwardManage::getManage()->addItem(award);
    }
}

}  // namespace

FriendAwardStatus* MainControl::processFriendAwardStatus(Reader* reader) {
    // The award is handed out autoreleased, so a caller that only copies from it has nothing to
    // delete.
    FriendAwardStatus* award = stage::autoreleased(new FriendAwardStatus);
    award->setResId(readU32(reader));
    award->setCount(readU32(reader));
    award->setStatus(readU32(reader));
    return award;
}

int MainControl::getSignInfor() {
    return Request(kCmdGetSignInfor).send();
}

int MainControl::handleGetSignInfor(Reader* reader) {
    return handle(kCmdGetSignInfor, reader, [&] {
        WelfareInformation* welfare = WelfareInformation::getInstance();
        welfare->setSignResId(readU32(reader));
        welfare->setDayNow(readU32(reader));
        welfare->setSignCount(readU32(reader));
        welfare->setIsSign(readU32(reader));
        // Flags are set one by one, so old ones must go first or a flag absent from the reply
        // would remain.
        welfare->clearCumuFlags();
        for (const uint32_t flag : readU32List(reader)) welfare->setCumuFlag(flag);
    });
}

int MainControl::postSignIn(uint32_t reSign) {
    return Request(kCmdSignIn).u32(reSign).send();
}

int MainControl::handlePostSignIn(Reader* reader) {
    NewItemIdList ids;
    const auto apply = [&] { ids = readItemIdList(reader); };
    // The address is passed, not the list, because `ids` is still empty here and is filled only
    // when `apply` runs.
    return handle(kCmdSignIn, reader, apply, &ids);
}

int MainControl::postReceiveReward(uint32_t tier) {
    return Request(kCmdReceiveReward).u32(tier).send();
}

int MainControl::handlePostReceiveReward(Reader* reader) {
    return handleNewItemIdLists(kCmdReceiveReward, reader);
}

int MainControl::getBeginPresent() {
    return Request(kCmdGetBeginPresent).send();
}

int MainControl::handleGetBeginPresent(Reader* reader) {
    return handle(kCmdGetBeginPresent, reader, [&] {
        WelfareInformation* welfare = WelfareInformation::getInstance();
        welfare->clearPresentFlags();
        for (const uint32_t flag : readU32List(reader)) welfare->setPresentFlag(flag);
    });
}

int MainControl::postReceivePresent(uint32_t presentResId) {
    return Request(kCmdReceivePresent).u32(presentResId).send();
}

int MainControl::handlePostReceivePresent(Reader* reader) {
    return handleNewItemIdLists(kCmdReceivePresent, reader);
}

int MainControl::getLuckRotary() {
    return Request(kCmdGetLuckRotary).send();
}

int MainControl::handleGetLuckRotary(Reader* reader) {
    return handle(kCmdGetLuckRotary, reader, [&] {
        WelfareInformation* welfare = WelfareInformation::getInstance();
        welfare->clear();
        // This list carries its own length; the five numbers after it are read in the order of the
        // reply.
        welfare->setItemResIds(readU32List(reader));
        welfare->setLoginDay(readU32(reader));
        welfare->setFreeCount(readU32(reader));
        welfare->setTomFreeCount(readU32(reader));
        welfare->setFreeSec(readU32(reader));
        welfare->setItemIndex(readU32(reader));
    });
}

int MainControl::receiveRotaryItem() {
    return Request(kCmdReceiveRotaryItem).send();
}

int MainControl::handleReceiveRotaryItem(Reader* reader) {
    RotaryItemMap won;
    const auto apply = [&] { won = rewards::readRotaryItems(reader); };
    return handle(kCmdReceiveRotaryItem, reader, apply, &won);
}

int MainControl::getFriendAward() {
    return Request(kCmdGetFriendAward).send();
}

int MainControl::handleGetFriendAward(Reader* reader) {
    return handle(kCmdGetFriendAward, reader, [&] {
        // Awards that the server no longer lists would otherwise stay.
        FriendAwardManage::getManage()->clear();
        forEach(reader, [&] { updateAward(processFriendAwardStatus(reader)); });
    });
}

int MainControl::handleNotifyFriendAward(Reader* reader) {
    // This message has no result in front, so the award is read at once and 0 is announced as the
    // result.
    updateAward(processFriendAwardStatus(reader));
    return announce(kCmdNotifyFriendAward, 0);
}

int MainControl::postInviteCode(const std::string& code) {
    return Request(kCmdInviteCode).text(code).send();
}

int MainControl::handlePostInviteCode(Reader* reader) {
    return handle(kCmdInviteCode, reader, [&] {
        const bool hasInviterCard = readU32(reader) != 0;
        // The card follows only a nonzero flag, and reading it without one would consume data that
        // is not there. The player counts as invited in both cases.
        if (hasInviterCard) FriendInfoPool::getPool()->insertFriendInfo(processFriendInfo(reader));
        player()->setIsInvited(1);
    });
}

int MainControl::postFriendAwardObtain(uint32_t awardResId) {
    NetDataPool::pushUInt(kCmdFriendAwardObtain, awardResId);
    return Request(kCmdFriendAwardObtain).u32(awardResId).send();
}

int MainControl::handlePostFriendAwardObtain(Reader* reader) {
    // The award's id comes from the request, as it is not read from the reply; it is taken before
    // the result is known to keep later replies matched.
    const uint32_t awardResId = NetDataPool::popUInt(kCmdFriendAwardObtain);
    return handle(kCmdFriendAwardObtain, reader, [&] {
        processDropInfo(reader);
        FriendAwardManage::getManage()->deleteItem(awardResId);
    });
}

int MainControl::postExchangeCode(const std::string& code) {
    return Request(kCmdExchangeCode).text(code).send();
}

int MainControl::handlePostExchangeCode(Reader* reader) {
    GainedItemMap gained;
    const auto apply = [&] { gained = rewards::readGainedItems(reader); };
    return handle(kCmdExchangeCode, reader, apply, &gained);
}
