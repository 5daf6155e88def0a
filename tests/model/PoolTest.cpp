/*
 * Checks the pools that hold heroes, fragments, equipment, counters and goods: what happens when
 * an entry is added twice, how lists are ordered, and how amounts are cut down. Entries are
 * reference counted and shared with the caller, so a pool may be handed an object it already owns.
 * The order of fragments and goods comes from rows in ResPool, which the tests add before the
 * entries.
 */
#include <gtest/gtest.h>
#include <map>

#include "config/ResPool.h"
#include "config/equip/EquRes.h"
#include "config/hero/HeroRes.h"
#include "config/shop/MallRes.h"
#include "model/item/EquFrag.h"
#include "model/item/Fragment.h"
#include "model/item/Mall.h"
#include "model/item/Props.h"
#include "model/pool/EquFragPool.h"
#include "model/pool/EquPool.h"
#include "model/pool/FragmentPool.h"
#include "model/pool/HeroPool.h"
#include "model/pool/MallPool.h"
#include "model/pool/PropsPool.h"
#include "tests/model/SmallGame.h"

namespace {

using Pools = SmallGame;

// Walks by index until the pool returns null, so it relies on getFragment answering null just past
// the end.
template <class Pool>
IdList kindsIn(const Pool& pool) {
    IdList resIds;
    for (uint32_t i = 0; pool.getFragment(i); ++i) resIds.push_back(pool.getFragment(i)->getResId());
    return resIds;
}

stage::RefPtr<Fragment> blue(uint32_t resId, uint32_t count) {
    return stage::makeRef<Fragment>(resId, kQualityBlue, count);
}

TEST_F(Pools, KeepAnEntryThatIsAddedAgain) {
    HeroPool& heroes = *HeroPool::getHeroPool();
    FragmentPool& fragments = *FragmentPool::getFragPool();
    addHero(1, kQualityBlue);
    // Lets go of pending autoreleased references, so that the hero is held by the pool as far as
    // possible. Adding it again then shows whether the pool keeps the object alive while it
    // replaces the entry with itself.
    stage::drainAutoreleasePool();
    fragments.addFragment(blue(1001, 3));

    heroes.addHero(heroes.getHeroInfo(1));
    // Adding the pool's own stack must not double it: the count stays 3 instead of becoming 6.
    fragments.addFragment(fragments.getFragment(0));
    EXPECT_EQ(heroes.getHeroInfo(1)->getQuality(), kQualityBlue);
    EXPECT_EQ(fragments.getFragment(0)->getCount(), 3u);
    // Here the amount to take is the entry itself, 3 - 3 = 0, and a stack that reaches 0 leaves
    // the pool.
    fragments.reduceFragment(fragments.getFragment(0));
    EXPECT_EQ(fragments.getFragmentCount(), 0);
}

TEST_F(Pools, FindHeroesOfAKindAndQuality) {
    addHero(1, kQualityBlue)->setResId(1001);
    addHero(2, kQualityGreen)->setResId(1001);
    addHero(3, kQualityBlue)->setResId(1002);
    // Starts with a stale id to show that the call empties the list before filling it.
    IdList found{99};
    HeroPool::getHeroPool()->getResItemList(1001, kQualityBlue, found);
    EXPECT_EQ(found, IdList{1});
}

TEST_F(Pools, TemporaryEquipmentIdsAvoidThePlayersPieces) {
    const uint32_t first = EquPool::allocEquId();
    EXPECT_GE(first, EquPool::kFirstTempEquId);
    // Occupies the next two ids, so the allocator has to step over both and returns first + 3.
    addEqu(first + 1);
    addEqu(first + 2);
    EXPECT_EQ(EquPool::allocEquId(), first + 3);
}

// The order follows the number of fragments still missing: 1003 lacks 0, 1004 lacks 1, 1002 lacks
// 8 and 1001 lacks 30 - 9 = 21.
TEST_F(Pools, HeroFragmentsNearestToAHeroComeFirst) {
    add(ResPool::getHeroPool(), {.id = 1001, .blueFragment = 30});
    for (const uint32_t id : {1002, 1003, 1004}) add(ResPool::getHeroPool(), {.id = id, .blueFragment = 10});
    FragmentPool& pool = *FragmentPool::getFragPool();
    pool.setUniversalFragCount(10);
    for (const auto& stack : {blue(1001, 9), blue(1002, 2), blue(1003, 10), blue(1004, 9)}) pool.addFragment(stack);
    EXPECT_EQ(kindsIn(pool), (IdList{1003, 1004, 1002, 1001}));

    pool.addFragment(blue(1001, 51));
    EXPECT_EQ(pool.getFragment(0)->getCount(), 60u);
    // Leaves 1 of 10 in stack 1003, which then lacks 9 and falls behind 1002 with 8. Taking 99
    // from a stack of 9 removes it without wrapping around, and 1005, which is not in the pool, is
    // ignored.
    pool.reduceFragment(blue(1003, 9));
    pool.reduceFragment(blue(1004, 99));
    pool.reduceFragment(blue(1005, 1));
    EXPECT_EQ(kindsIn(pool), (IdList{1001, 1002, 1003}));
}

// Two entries stand at the head while shown, purple first, even before a stack that is already
// complete. Deleting them takes them off the list; the universal count of 4 is stored apart and
// stays.
TEST_F(Pools, UniversalFragmentsHeadTheListWhileTheyAreShown) {
    add(ResPool::getHeroPool(), {.id = 1001, .blueFragment = 10});
    FragmentPool& pool = *FragmentPool::getFragPool();
    pool.setUniversalFragCount(4);
    pool.createUniFragList();
    pool.addFragment(blue(1001, 20));
    EXPECT_EQ(kindsIn(pool), (IdList{kUniversalId, kUniversalId, 1001}));
    EXPECT_EQ(pool.getFragment(0)->getQuality(), kQualityPurple);
    pool.deleteUniFragList();
    EXPECT_EQ(kindsIn(pool), IdList{1001});
    EXPECT_EQ(pool.getUniversalFragCount(), 4u);
}

// A higher sequence number comes first. 4003 and 4002 share 2, so the slot decides and the ring
// precedes the clothes; 4999 has no row and goes last.
TEST_F(Pools, EquipmentFragmentsFollowSequenceAndSlot) {
    add(ResPool::getEquPool(), {.id = 4001, .type = kEquBelt, .seqNum = 1});
    add(ResPool::getEquPool(), {.id = 4002, .type = kEquClothes, .seqNum = 2});
    add(ResPool::getEquPool(), {.id = 4003, .type = kEquRing, .seqNum = 2});
    EquFragPool& pool = *EquFragPool::getFragPool();
    for (const uint32_t id : {4999, 4001, 4002, 4003}) pool.addFragment(stage::makeRef<EquFrag>(id, kQualityBlue, 1));
    EXPECT_EQ(kindsIn(pool), (IdList{4003, 4002, 4001, 4999}));
}

TEST_F(Pools, ACounterIsReachedByIdAndByType) {
    PropsPool& pool = *PropsPool::getPropsPool();
    const auto gift = stage::makeRef<Props>();
    gift->setResId(idOf(kResConsume, kPropsStrength));
    gift->setCount(5);
    // Rewrites the count in place from points to stored units, 5 * 300 = 1500. Adding the gift
    // twice therefore gives 3000 units, or 10 points, and taking 3001 stops at 0.
    EXPECT_EQ(pool.convertValue(gift), 1);
    pool.addProps(gift);
    pool.addProps(gift);
    EXPECT_EQ(player().getCurStrength(), 10u);
    pool.subPlayerProperty(kPropsStrength, 3001);
    EXPECT_EQ(pool.getPropsInfo(gift->getResId())->getCount(), 0);

    // The same object is reused and still carries the 1500, which is why the coin sum below is
    // 1500; coins themselves are not converted.
    gift->setResId(idOf(kResConsume, kPropsCoin));
    EXPECT_EQ(pool.convertValue(gift), 0);
    pool.updateProps(gift);
    EXPECT_EQ(player().getCoinSum(), 1500u);
    pool.resetCounts();
    EXPECT_EQ(player().getCoinSum(), 0u);
}

TEST_F(Pools, GoodsAreReplacedAndTheFirstKeepsASharedPlace) {
    for (const uint32_t id : {39001, 39002}) add(ResPool::getMallResPool(), {.id = id, .seqNumMall = 4});
    MallPool& pool = *MallPool::getMallPool();
    for (const uint32_t id : {39001, 39002, 39001, 39999}) {
        const auto goods = stage::makeRef<Mall>();
        goods->setResId(id);
        goods->addCount(2);
        pool.addMall(goods);
    }
    // Maps each place to one item. 39001 and 39002 both ask for place 4 and the first keeps it,
    // though 39002 still counts towards the 3 goods. 39999 has no row and gets place 0. The second
    // 39001 replaces the first, so its count is 2, not 4.
    EXPECT_EQ(pool.getAllMallInfo(), (std::map<uint32_t, uint32_t>{{0, 39999}, {4, 39001}}));
    EXPECT_EQ(pool.getMallCount(), 3);
    EXPECT_EQ(pool.getMallInfo(39001)->getCount(), 2);
}

}  // namespace
