/*
 * Sends the friend requests and applies replies and pushes to the friend lists, the friend cards
 * and the candidates who can assist. A list row is moved or replaced through enlist and moveRow,
 * so that a player has one row in the list it goes to. Heroes and equipment of other players are
 * decoded like the player's own, then given local ids and put into the same shared pools, so a
 * record that is not kept must be taken out again. Requests whose handler needs the ids asked for
 * leave them in NetDataPool.
 */
#include "control/MainControl.h"
#include "control/protocol/AssistChanges.h"
#include "control/protocol/NetDataPool.h"
#include "control/protocol/Reply.h"
#include "control/protocol/Request.h"
#include "model/friend/FriendInfoPool.h"
#include "model/friend/FriendListManage.h"
#include "model/friend/FriendManage.h"
#include "model/player/GMPlayer.h"
#include "model/pool/EquPool.h"
#include "model/pool/HeroPool.h"
#include "model/pool/PropsPool.h"

using namespace reply;
using enum FriendInfo::FriendType;

namespace {

// Puts a row into a list in place of that player's earlier one.
void enlist(FriendInfo::FriendType type, stage::RefPtr<FriendListInfo> row) {
    // The RefPtr parameter holds the row, so it outlives this call even if the list's earlier row
    // is the same object.
    FriendListManage::getManage()->deleteFriend(type, row->getFriendId());
    FriendListManage::getManage()->insertFriend(type, row);
}

void moveRow(uint32_t userId, FriendInfo::FriendType from, FriendInfo::FriendType to) {
    // The row is only borrowed from the old list, so it goes into the new one before the old list
    // lets go of it. Without a row there is nothing to move, and the delete below has nothing to
    // find.
    if (FriendListInfo* row = FriendListManage::getManage()->getFriendById(from, userId)) enlist(to, row);
    FriendListManage::getManage()->deleteFriend(from, userId);
}

// Another player's hero gets an id of this device's, so that it cannot be taken for one of the player's own.
bool adoptHero(Hero* hero, HeroIdCfg::HeroIdType range) {
    // A hero that could not be decoded and a range without a free id both end as 0, and then the
    // hero does not enter the pool. Callers must check the answer before they use the hero.
    const uint32_t id = hero ? player()->getHeroIdCfg()->allocHeroId(range) : 0;
    if (id == 0) return false;
    hero->setItemId(id);
    // The ids of the pieces it wore were given out elsewhere and could match pieces of the
    // player's own, so the slots start empty.
    hero->clearEqus();
    HeroPool::getHeroPool()->addHero(hero);
    return true;
}

FriendInfo::HeroList readCardHeroes(Reader* reader) {
    FriendInfo::HeroList heroes;
    forEach(reader, [&] {
        Hero* hero = MainControl::processHeroInfo(reader);
        // A hero who is not adopted is left out, but his record has been read by then, so the next
        // one starts at the right place.
        if (adoptHero(hero, HeroIdCfg::kHeroIdFriendCard)) heroes.push_back(hero);
    });
    return heroes;
}

// Of several pieces for one slot, the last is worn.
void wear(Hero& hero, Equipment* piece) {
    EquPool* pool = EquPool::getEquPool();
    // A copy, not a reference, since setEqu changes the slots and the old ids are needed for the
    // comparison afterwards.
    const auto wornBefore = hero.getEquIds();
    // The new id has to be set before the hero takes the piece, because the slots and the pool
    // know a piece by its id.
    piece->setItemId(EquPool::allocEquId());
    hero.setEqu(piece);
    pool->addEqu(piece);
    for (size_t slot = 0; slot < kEquipPosCount; ++slot) {
        // Deletes the piece that was pushed out. If a slot held 40 and the new piece 41 took it,
        // 40 leaves the pool; slots with the same id as before, and those that were empty, are
        // passed by.
        if (wornBefore[slot] != 0 && wornBefore[slot] != hero.getEquIds()[slot]) pool->deletEqu(wornBefore[slot]);
    }
}

int sendForUser(CommandCode code, uint32_t userId) {
    // The id is kept because the handlers of these commands take it from here and not from the
    // reply.
    NetDataPool::pushUInt(code, userId);
    return Request(code).u32(userId).send();
}

}  // namespace

FriendListInfo* MainControl::processFriendListInfo(Reader* reader) {
    // The row is autoreleased, so a caller who wants it beyond the current pass must hold it, as
    // enlist does with its RefPtr. The fields are read one per statement, in wire order.
    FriendListInfo* row = stage::autoreleased(new FriendListInfo);
    row->setFriendId(readU32(reader));
    row->setName(readText(reader));
    row->setLv(readU32(reader));
    row->setLoginMinute(readU32(reader));
    row->setIsSendStrength(readU32(reader));
    row->setHeroResId(readU32(reader));
    row->setHeroQuality(readU32(reader));
    row->setHeroExceedLv(readU32(reader));
    return row;
}

FriendInfo* MainControl::processFriendInfo(Reader* reader) {
    FriendInfo* card = stage::autoreleased(new FriendInfo);
    card->setFriendId(readU32(reader));
    card->setUnionName(readText(reader));
    card->setUnionOffical(readU32(reader));
    card->setOffical(readU32(reader));
    card->setPrestige(readU32(reader));
    card->setSign(readText(reader));
    card->setFightPower(readU32(reader));
    // Two hero lists follow each other, first the master heroes, then the slaves. Each hero read
    // is already in the shared pool, under an id from the friend card range.
    card->setMasterHero(readCardHeroes(reader));
    card->setSlaveHero(readCardHeroes(reader));
    return card;
}

// Null, with the whole record read, when its hero cannot be decoded.
Friend* MainControl::processFriend(Reader* reader) {
    Friend* candidate = stage::autoreleased(new Friend);
    candidate->setFriendId(readU32(reader));
    candidate->setLv(readU32(reader));
    candidate->setName(readText(reader));
    Hero* hero = processHeroInfo(reader);
    const bool hasHero = adoptHero(hero, HeroIdCfg::kHeroIdAssist);
    // The pieces are read even without a usable hero, as the next candidate's record begins right
    // behind them. A piece is put on only when both it and the hero are there, so wear never gets
    // a null.
    forEach(reader, [&] {
        Equipment* piece = processEquInfo(reader);
        if (hasHero && piece) wear(*hero, piece);
    });
    if (!hasHero) return nullptr;
    // Comes after the last piece is on, so the skills are worked out with the equipment in place.
    hero->freshSkillProperty();
    candidate->setHero(hero);
    return candidate;
}

int MainControl::getFriendList() {
    return Request(kCmdGetFriendList).send();
}

int MainControl::handleGetFriendList(Reader* reader) {
    return handle(kCmdGetFriendList, reader, [&] {
        // The order of the two types is the order of the lists in the reply: first the friends,
        // then the applications. Each list is emptied just before its rows are read.
        for (const auto type : {kFriendTypeFriend, kFriendTypeApply}) {
            FriendListManage::getManage()->clearFriend(type);
            forEach(reader, [&] { enlist(type, processFriendListInfo(reader)); });
        }
    });
}

int MainControl::getFriendInfo(uint32_t userId) {
    return Request(kCmdGetFriendInfo).u32(userId).send();
}

int MainControl::handleGetFriendInfo(Reader* reader) {
    return handle(kCmdGetFriendInfo, reader,
                  [&] { FriendInfoPool::getPool()->insertFriendInfo(processFriendInfo(reader)); });
}

int MainControl::postDeleteFriend(uint32_t userId) {
    return sendForUser(kCmdDeleteFriend, userId);
}

int MainControl::handlePostDeleteFriend(Reader* reader) {
    const uint32_t userId = NetDataPool::popUInt(kCmdDeleteFriend);
    // The former friend stays known as a stranger: the row moves over and is not thrown away.
    return handle(kCmdDeleteFriend, reader, [&] { moveRow(userId, kFriendTypeFriend, kFriendTypeStranger); });
}

int MainControl::getOnlineFriendId() {
    return Request(kCmdGetOnlineFriendId).send();
}

int MainControl::handleGetOnlineFriendId(Reader* reader) {
    return handle(kCmdGetOnlineFriendId, reader, [&] {
        FriendManage::getManage()->clearFriendId();
        std::set<uint32_t> seen;
        for (const uint32_t userId : readU32List(reader)) {
            // The insert tells whether the id is new, so repeats are dropped while the server's
            // order is kept: 4, 9, 4 adds 4 and then 9.
            if (seen.insert(userId).second) FriendManage::getManage()->addFriendId(userId);
        }
    });
}

int MainControl::getOnlineFriend(const IdList& userIds) {
    return Request(kCmdGetOnlineFriend).u32List(userIds).send();
}

int MainControl::handleGetOnlineFriend(Reader* reader) {
    // A record whose hero could not be decoded reaches offerFriend as null.
    return handle(kCmdGetOnlineFriend, reader,
                  [&] { forEach(reader, [&] { FriendManage::getManage()->offerFriend(processFriend(reader)); }); });
}

// A new friend lends: the next gathering lists him. His record is not kept.
int MainControl::handleRecOnlineFriend(Reader* reader) {
    return handle(kCmdRecOnlineFriend, reader, [&] {
        forEach(reader, [&] {
            const stage::RefPtr<Friend> candidate = processFriend(reader);
            // Decoding has already put the hero and his equipment into the shared pools under
            // local ids, and with a record that is not kept nobody else would take them out.
            FriendManage::removeFriendData(candidate);
        });
    });
}

int MainControl::getOnlineStranger(uint32_t count) {
    return Request(kCmdGetOnlineStranger).u32(count).send();
}

// The server answered knowing of the friendships that its pushes ahead of the answer tell, which the pump would read
// after it: read first, in the order they came, they overtake the gathering that this answer ends, and the lists are
// gathered again.
int MainControl::handleGetOnlineStranger(Reader* reader) {
    handleQueued(isFriendshipPush);
    return handle(kCmdGetOnlineStranger, reader,
                  [&] { forEach(reader, [&] { FriendManage::getManage()->offerStranger(processFriend(reader)); }); });
}

int MainControl::postApplyFriend(uint32_t userId) {
    return Request(kCmdApplyFriend).u32(userId).send();
}

int MainControl::handlePostApplyFriend(Reader* reader) {
    return handle(kCmdApplyFriend, reader);
}

int MainControl::postAcceptFriend(uint32_t userId) {
    return sendForUser(kCmdAcceptFriend, userId);
}

int MainControl::handlePostAcceptFriend(Reader* reader) {
    const uint32_t userId = NetDataPool::popUInt(kCmdAcceptFriend);
    // Accepting turns the application into a friendship by moving its row. If the application is
    // no longer listed, no friend row is made here.
    return handle(kCmdAcceptFriend, reader, [&] { moveRow(userId, kFriendTypeApply, kFriendTypeFriend); });
}

int MainControl::postRejectFriend(uint32_t userId) {
    return sendForUser(kCmdRejectFriend, userId);
}

int MainControl::handlePostRejectFriend(Reader* reader) {
    const uint32_t userId = NetDataPool::popUInt(kCmdRejectFriend);
    return handle(kCmdRejectFriend, reader,
                  [&] { FriendListManage::getManage()->deleteFriend(kFriendTypeApply, userId); });
}

int MainControl::postSendStrength(const IdList& userIds) {
    NetDataPool::pushList(kCmdSendStrength, userIds);
    return Request(kCmdSendStrength).u32List(userIds).send();
}

int MainControl::handlePostSendStrength(Reader* reader) {
    const IdList userIds = NetDataPool::popList(kCmdSendStrength);
    // Counts the ids asked for, not the rows found. With three ids of which one is no longer a
    // friend, two rows are marked, while 3 is taken off the property and announced.
    const uint32_t count = userIds.size();
    const auto apply = [&] {
        for (const uint32_t userId : userIds) {
            FriendListInfo* row = FriendListManage::getManage()->getFriendById(kFriendTypeFriend, userId);
            if (row) row->setIsSendStrength(1);
        }
        PropsPool::getPropsPool()->subPlayerProperty(kPropsSendStrength, count);
    };
    return handle(kCmdSendStrength, reader, apply, &count);
}

int MainControl::getStrangerList(const IdList& userIds) {
    return Request(kCmdGetStrangerList).u32List(userIds).send();
}

int MainControl::handleGetStrangerList(Reader* reader) {
    // The list is not cleared first: the reply covers only the ids asked for, and enlist replaces
    // the rows of those players while the others stay.
    return handle(kCmdGetStrangerList, reader,
                  [&] { forEach(reader, [&] { enlist(kFriendTypeStranger, processFriendListInfo(reader)); }); });
}

int MainControl::postSearchFriend(uint32_t userId) {
    return Request(kCmdSearchFriend).u32(userId).send();
}

int MainControl::handlePostSearchFriend(Reader* reader) {
    uint32_t foundId = 0;
    // Decoding and announcing are separate steps here because the found id goes out only on
    // success; after a failure listeners get null and not an id of 0.
    const uint32_t result = decode(reader, [&] {
        FriendListInfo* row = processFriendListInfo(reader);
        foundId = row->getFriendId();
        enlist(kFriendTypeSearch, row);
    });
    return announce(kCmdSearchFriend, result, result == 0 ? &foundId : nullptr);
}

// A push has no request behind it, so nothing is popped, its fields are read without decode, and
// it is announced with result 0. The card goes along with the row, so no details of a former
// friend stay cached.
int MainControl::handleNotifyDeleteFriend(Reader* reader) {
    const uint32_t userId = readU32(reader);
    FriendListManage::getManage()->deleteFriend(kFriendTypeFriend, userId);
    FriendInfoPool::getPool()->deleteFriendInfo(userId);
    return announce(kCmdNotifyDeleteFriend, 0);
}

int MainControl::handleNotifyNewFriendApply(Reader* reader) {
    enlist(kFriendTypeApply, processFriendListInfo(reader));
    return announce(kCmdNotifyNewFriendApply, 0);
}

int MainControl::handleNotifyAcceptFriend(Reader* reader) {
    // The push brings the whole row, so it can be listed at once, with no application to move. A
    // row the player already had among the friends is replaced.
    enlist(kFriendTypeFriend, processFriendListInfo(reader));
    return announce(kCmdNotifyAcceptFriend, 0);
}

int MainControl::handleNotifyFriendOnline(Reader* reader) {
    FriendListInfo* row = FriendListManage::getManage()->getFriendById(readU32(reader));
    // The login time is read only if the player has a row in one of the lists. The announcement
    // goes out either way.
    if (row) row->setLoginMinute(readU32(reader));
    return announce(kCmdNotifyFriendOnline, 0);
}
