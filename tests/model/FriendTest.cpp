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

    // Its hero has the id 100 + friendId and wears the piece 200 + friendId.
    static stage::RefPtr<Friend> candidate(uint32_t friendId) {
        const auto entry = stage::makeRef<Friend>();
        entry->setFriendId(friendId);
        entry->setHero(addHero(100 + friendId));
        entry->getHero()->setEqu(kEquRing, addEqu(200 + friendId)->getItemId());
        stage::drainAutoreleasePool();
        return entry;
    }
};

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
    friends.deleteFriend(type, 1);
    ASSERT_TRUE(friends.getFriendPos(1, type, index));
    EXPECT_EQ(type, FriendInfo::kFriendTypeSearch);
    EXPECT_EQ(friends.getFriendById(9), nullptr);
}

TEST_F(Friends, ACardsHeroesDoNotWearThePlayersEquipment) {
    Hero* hero = addHero(5);
    hero->setEqu(kEquBelt, 1);
    FriendInfo card;
    card.setSlaveHero({hero});
    ASSERT_EQ(card.getHeroByHeroId(5), hero);
    EXPECT_EQ(hero->getEquId(kEquBelt), 0u);
}

TEST_F(Friends, AnAssistLeavesTheListsAndThePoolsAfterItsBattle) {
    assists().addFriendId(1);
    assists().addFriend(candidate(1));
    assists().addStranger(candidate(2));

    assists().setBattleFriend(assists().getStranger(0));
    assists().battleEnd();
    EXPECT_EQ(assists().getStrangerCount(), 0);
    EXPECT_EQ(assists().getFriendIdCount(), 1);

    assists().setBattleFriend(assists().getFriend(0));
    assists().battleEnd();
    EXPECT_EQ(assists().getBattleFriend(), nullptr);
    EXPECT_EQ(assists().getFriendCount() + assists().getFriendIdCount(), 0);
    EXPECT_EQ(HeroPool::getHeroPool()->getHeroCount(), 0);
    EXPECT_EQ(EquPool::getEquPool()->getEquCount(), 0);
}

TEST_F(Friends, AnAssistNeverTakesThePlayersEquipmentAlong) {
    assists().setBattleFriend(candidate(1));
    player().addEqu(addEqu(201)->getItemId());
    assists().battleEnd();
    EXPECT_NE(EquPool::getEquPool()->getEquInfo(201), nullptr);
}

// A stranger whom the server lent to a battle lends again only to the next battle that names him, a friend to any, and
// one fought is spent whoever assisted in it.
TEST_F(Friends, ALentAssistIsSpentOnceAnotherBattleBeginsOrHisIsFought) {
    assists().addFriendId(1);
    assists().addFriend(candidate(1));
    assists().addStranger(candidate(2));
    const auto offers = [] { return std::pair(assists().getFriendCount(), assists().getStrangerCount()); };
    const auto holds = [](uint32_t friendId) {
        return HeroPool::getHeroPool()->getHeroInfo(100 + friendId) != nullptr;
    };

    assists().setBattleFriend(assists().getStranger(0));
    assists().lendBattleFriend();
    assists().lendBattleFriend();  // begun again behind a refused lineup
    EXPECT_EQ(offers(), std::pair(1, 1));

    assists().setBattleFriend(assists().getFriend(0));
    EXPECT_TRUE(holds(2));
    assists().lendBattleFriend();
    EXPECT_EQ(offers(), std::pair(1, 0));
    EXPECT_FALSE(holds(2));

    // A friend lends to every start while he is one: a start that replaces his, unfought, leaves him offered.
    assists().setBattleFriend(nullptr);
    assists().lendBattleFriend();
    EXPECT_EQ(offers(), std::pair(1, 0));
    EXPECT_TRUE(holds(1));
    assists().setBattleFriend(assists().getFriend(0));
    assists().lendBattleFriend();

    // Fought: out of the offer at once, and out of the pools once another is chosen.
    assists().endLending();
    EXPECT_EQ(offers(), std::pair(0, 0));
    EXPECT_EQ(assists().getFriendIdCount(), 0);
    ASSERT_NE(assists().getBattleFriend(), nullptr);
    EXPECT_FALSE(assists().isStrangerChosen());
    EXPECT_TRUE(holds(1));
    assists().setBattleFriend(nullptr);
    EXPECT_FALSE(holds(1));
}

TEST_F(Friends, AStrangerFoughtWithStaysOneAfterHeLeavesTheOffer) {
    assists().addStranger(candidate(2));
    assists().setBattleFriend(assists().getStranger(0));
    assists().lendBattleFriend();
    assists().endLending();
    EXPECT_TRUE(assists().isStrangerChosen());

    // Offered anew since, he is another entry, which the end of the first leaves offered.
    const auto again = stage::makeRef<Friend>();
    again->setFriendId(2);
    assists().addStranger(again);
    assists().battleEnd();
    EXPECT_EQ(assists().getStrangerCount(), 1);
    EXPECT_EQ(assists().getBattleFriend(), nullptr);
}

TEST_F(Friends, AFriendWhoDroppedThePlayerIsNoLongerOffered) {
    assists().addFriendId(1);
    assists().addFriend(candidate(1));
    assists().setBattleFriend(assists().getFriend(0));
    assists().withdrawFriend(1);
    EXPECT_EQ(assists().getFriendCount() + assists().getFriendIdCount(), 0);
    // Still chosen, and so still shown where he was chosen.
    EXPECT_NE(HeroPool::getHeroPool()->getHeroInfo(101), nullptr);
}

TEST_F(Friends, TheChosenAssistOutlivesItsListAndThePools) {
    assists().addFriend(candidate(1));
    assists().setBattleFriend(assists().getFriend(0));
    assists().removeFriendById(1);
    HeroPool::destroy();
    EquPool::destroy();
    EXPECT_EQ(assists().getBattleFriend()->getHero()->getItemId(), 101u);
    FriendManage::destroy();
}

}  // namespace
