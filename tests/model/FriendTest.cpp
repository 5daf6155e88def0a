/*
 * Checks the friend lists and, above all, how long a borrowed assist lives. FriendManage keeps
 * friends, strangers and the one chosen for battle, while the assists' heroes and equipment sit in
 * the shared HeroPool and EquPool. An entry may leave those pools only when neither a list nor the
 * choice holds it, so the tests list, choose and drop entries in varying order and then look into
 * the pools.
 */
#include <gtest/gtest.h>
#include <utility>

#include "model/friend/Friend.h"
#include "model/friend/FriendInfo.h"
#include "model/friend/FriendListInfo.h"
#include "model/friend/FriendListManage.h"
#include "model/friend/FriendManage.h"
#include "model/item/Hero.h"
#include "model/pool/EquPool.h"
#include "model/pool/HeroPool.h"
#include "tests/model/SmallGame.h"

namespace {

class Friends : public SmallGame {
protected:
    static FriendManage& assists() { return *FriendManage::getManage(); }

    // Its hero has the id 100 + friendId, unless given, and wears the piece 100 more.
    static stage::RefPtr<Friend> candidate(uint32_t friendId, uint32_t heroId = 0) {
        // Friend 1 gets hero 101, who wears piece 201. With hero 111 given, the piece is 211.
        if (heroId == 0) heroId = 100 + friendId;
        const auto entry = stage::makeRef<Friend>();
        entry->setFriendId(friendId);
        entry->setHero(addHero(heroId));
        entry->getHero()->setEqu(kEquRing, addEqu(100 + heroId)->getItemId());
        // Releases what was autoreleased on the way, so that an entry lives on only through
        // references still held.
        stage::drainAutoreleasePool();
        return entry;
    }
};

// The fewest minutes come first. Rows 1 and 3 both have 30 and keep the order in which they were
// inserted, giving 4, 2, 1, 3.
TEST_F(Friends, AreListedByLastLogin) {
    FriendListManage& friends = *FriendListManage::getManage();
    for (uint32_t id = 0; const uint32_t minutes : {30, 5, 30, 0}) {
        const auto row = stage::makeRef<FriendListInfo>();
        row->setFriendId(++id);
        row->setLoginMinute(minutes);
        for (const uint32_t type : {3, 1, 4}) friends.insertFriend(FriendInfo::FriendType(type), row);
    }
    EXPECT_EQ(
        collect(4, [&](int i) { return friends.getFriendByIndex(FriendInfo::kFriendTypeApply, i)->getFriendId(); }),
        (IdList{4, 2, 1, 3}));

    FriendInfo::FriendType type{};
    int index = 0;
    ASSERT_TRUE(friends.getFriendPos(1, type, index));
    EXPECT_EQ(std::pair(type, index), std::pair(FriendInfo::kFriendTypeApply, 2));
    // The same row stands in three lists. Deleting it from one leaves the others, so the next
    // search finds it under another type.
    friends.deleteFriend(type, 1);
    ASSERT_TRUE(friends.getFriendPos(1, type, index));
    EXPECT_EQ(type, FriendInfo::kFriendTypeSearch);
    EXPECT_EQ(friends.getFriendById(9), nullptr);
}

// Equipment ids on a friend's card could match pieces of the player's own, so setSlaveHero() has
// to clear them.
TEST_F(Friends, ACardsHeroesDoNotWearThePlayersEquipment) {
    Hero* hero = addHero(5);
    hero->setEqu(kEquBelt, 1);
    FriendInfo card;
    card.setSlaveHero({hero});
    ASSERT_EQ(card.getHeroByHeroId(5), hero);
    EXPECT_EQ(hero->getEquId(kEquBelt), 0u);
}

// A candidate's hero stays in the pools while the lists hold him or he is chosen.
TEST_F(Friends, AnAssistLeavesThePoolsOnceNeitherListedNorChosen) {
    const auto holds = [](uint32_t friendId) {
        return HeroPool::getHeroPool()->getHeroInfo(100 + friendId) != nullptr;
    };
    assists().addFriend(candidate(1));
    assists().addStranger(candidate(2));
    assists().setBattleFriend(assists().getStranger(0));
    // Ending the battle gives up the choice, but 2 is still listed as a stranger and stays.
    assists().battleEnd();
    EXPECT_TRUE(holds(2));

    assists().setBattleFriend(assists().getFriend(0));
    // Gathering empties both lists. Hero 102 goes at once, while 101 stays until battleEnd() gives
    // up the choice.
    assists().beginGathering();
    EXPECT_EQ(assists().getFriendCount() + assists().getStrangerCount(), 0);
    EXPECT_FALSE(holds(2));
    EXPECT_TRUE(holds(1));
    assists().battleEnd();
    EXPECT_FALSE(holds(1));
    EXPECT_EQ(EquPool::getEquPool()->getEquCount(), 0);
}

TEST_F(Friends, AnAssistNeverTakesThePlayersEquipmentAlong) {
    assists().setBattleFriend(candidate(1));
    // The assist's hero wears a piece with the id 201, and the player now owns one with the same
    // id. Removing the assist's things by id alone would take the player's piece too.
    player().addEqu(addEqu(201)->getItemId());
    assists().battleEnd();
    EXPECT_NE(EquPool::getEquPool()->getEquInfo(201), nullptr);
}

// The lists stand only as a gathering left them, and not when anything that may change them came meanwhile.
TEST_F(Friends, TheListsStandOnlyAsGatheredSinceTheLastChange) {
    EXPECT_FALSE(assists().getInitData());
    assists().beginGathering();
    assists().setInitData(true);
    EXPECT_TRUE(assists().getInitData());
    assists().leaveUngathered();
    EXPECT_FALSE(assists().getInitData());

    assists().beginGathering();
    // The change comes between the start and the end of the gathering, so the true that follows
    // must be ignored. Only a new beginGathering() makes it count again.
    assists().leaveUngathered();
    assists().setInitData(true);
    EXPECT_FALSE(assists().getInitData()) << "overtaken";

    assists().beginGathering();
    assists().setInitData(true);
    EXPECT_TRUE(assists().getInitData());
    assists().setInitData(false);
    EXPECT_FALSE(assists().getInitData());
}

// One row a player, as the later offer has him; the entry that it replaces leaves the pools unless it is chosen.
TEST_F(Friends, TheLaterOfferOfAPlayerStands) {
    const auto holds = [](uint32_t heroId) { return HeroPool::getHeroPool()->getHeroInfo(heroId) != nullptr; };
    assists().offerFriend(candidate(1));
    assists().offerFriend(candidate(2));
    assists().setBattleFriend(assists().getFriend(1));
    // Player 1 moves from the friends to the strangers and, two lines below, back with hero 121,
    // so 101 and 111 both go. Player 2 is replaced as well, but his earlier hero 102 is chosen and
    // stays beside the new 112.
    assists().offerStranger(candidate(1, 111));
    assists().offerStranger(candidate(2, 112));
    assists().offerFriend(candidate(1, 121));
    EXPECT_EQ(assists().getFriendCount(), 1);
    EXPECT_EQ(assists().getFriend(0)->getHero()->getItemId(), 121u);
    EXPECT_EQ(assists().getStrangerCount(), 1);
    EXPECT_EQ(assists().getStranger(0)->getHero()->getItemId(), 112u);
    EXPECT_FALSE(holds(101) || holds(111));
    EXPECT_TRUE(holds(102)) << "chosen";
    EXPECT_EQ(EquPool::getEquPool()->getEquInfo(211), nullptr);
}

TEST_F(Friends, TheChosenAssistOutlivesItsListAndThePools) {
    assists().addFriend(candidate(1));
    assists().setBattleFriend(assists().getFriend(0));
    assists().removeFriendById(1);
    // With the pools gone, the chosen friend's own reference must keep the hero alive. Destroying
    // the manager last checks that it can let go of him without them.
    HeroPool::destroy();
    EquPool::destroy();
    EXPECT_EQ(assists().getBattleFriend()->getHero()->getItemId(), 101u);
    FriendManage::destroy();
}

}  // namespace
