/*
 * Checks how drops become heroes, equipment, counters, bag items or fragments, and how a sweep
 * rolls them. Most tests add rows to the shared resource pools, hand the drop's id to the control
 * and read the result from the player or the item pools. Pool rows and item counts persist within
 * a test, so the expected counts include what its earlier steps granted.
 */
#include "config/drop/DropConsumeRes.h"
#include "config/drop/DropFragRes.h"
#include "config/drop/GifBagRes.h"
#include "config/equip/EquResCfg.h"
#include "config/hero/HeroResCfg.h"
#include "config/story/MonsterRes.h"
#include "config/story/SectionRes.h"
#include "config/story/TroopRes.h"
#include "control/game/DropReport.h"
#include "model/battle/SweepStatus.h"
#include "tests/support/GameFixture.h"

using testing::_;
using testing::ElementsAre;
using testing::Pair;

namespace {

constexpr uint32_t kBlueHeroDrop = 35001002;
constexpr uint32_t kFragmentDrop = 36002002;
constexpr uint32_t kRingDrop = 37002000;
constexpr uint32_t kEquFragmentDrop = 38005002;
constexpr uint32_t kCoinDrop = 39010010;

class Rewards : public GameFixture {
protected:
    template <class Res>
    static uint32_t add(ResPoolTemplate<Res>* pool, typename Res::Row row) {
        // The resource is built from a copy of the row, so the id can still be read afterwards.
        pool->addRes(std::make_unique<Res>(row));
        return row.id;
    }

    // Every call uses the same drop id, so a new row takes the place of the last. Use the returned
    // id before calling this again.
    static uint32_t dropOf(uint32_t propsId, uint32_t amount) {
        return add(ResPool::getDropConsumeResPool(), {kCoinDrop + 1, propsId, amount});
    }

    static uint32_t consumable(uint32_t type) { return 41000000 + type; }
    // Consumables are counted under their bare type, such as 12, but gift bags under their full
    // resource id. findProps() takes the full id for both.
    static int countOf(uint32_t id) { return PropsPool::getPropsPool()->getPropsInfo(id)->getCount(); }
};

// The hero and the ring come with id 0 and 12345 names no drop, so nothing is added and the total
// of 1 is the hero already there.
TEST_F(Rewards, AHeroOrAPieceNeedsTheIdThatTheServerGave) {
    control().getSomeItems(kBlueHeroDrop, 0);
    control().getSomeItems(kRingDrop, 0);
    control().getSomeItems(12345, 9);
    EXPECT_EQ(player().getAllHeroCount() + player().getEquCount(), 1);

    control().getSomeItems(kBlueHeroDrop, 7);
    const Hero& hero = *control().getHero(7);
    EXPECT_EQ(player().getAllHeroCount(), 2);
    EXPECT_GT(hero.getProBaseValue(kHeroHp), 0u);
    EXPECT_TRUE(hero.getSkill(kSkillSlot3)->isLearn());
    EXPECT_FALSE(hero.getSkill(kSkillSlotUltimate)->isLearn());

    control().getSomeItems(kRingDrop, 8);
    EXPECT_TRUE(player().ownsEqu(8));
    EXPECT_EQ(control().getEqu(8)->getBaseProType(), ResPool::getEquResCfg()->getBasePro(kEquRing));
}

TEST_F(Rewards, CountersGrowAndOnlyBagItemsAreListed) {
    control().getSomeItems(kCoinDrop, 0);
    control().getSomeItems(dropOf(consumable(kPropsStrength), 5), 0);
    EXPECT_EQ(player().getCoinSum(), 1000u);
    EXPECT_EQ(player().getCurStrength(), 5u);
    EXPECT_EQ(player().getPropsCount(), 0);

    // The row says 5, yet a gift bag's drop adds a single bag.
    const uint32_t bag = ResPool::getGifBagResPool()->getKey().front();
    control().getSomeItems(dropOf(bag, 5), 0);
    EXPECT_EQ(countOf(bag), 1);
    EXPECT_TRUE(player().findProps(bag));

    // Universal fragments have a counter of their own, so the list of fragments holds one entry,
    // from kFragmentDrop, and not two.
    const uint32_t universal = ResPool::getHeroResCfg()->getUniversalResId();
    control().getSomeItems(add(ResPool::getDropFragResPool(), {kFragmentDrop + 1, universal, kQualityBlue}), 0);
    control().getSomeItems(kFragmentDrop, 0);
    control().getSomeItems(kEquFragmentDrop, 0);
    EXPECT_EQ(FragmentPool::getFragPool()->getUniversalFragCount(), 1u);
    EXPECT_EQ(FragmentPool::getFragPool()->getFragmentCount(), 1);
    EXPECT_EQ(EquFragPool::getFragPool()->getFragment(0)->getCount(), 2u);
}

TEST_F(Rewards, FiveMaterialsMakeOneOfTheNextKind) {
    // The product's type can't be computed from the material's: 12 gives 13, but 21 gives 16. Five
    // are granted and five used, so the material must also leave the bag's list.
    for (const auto& [material, product] : {std::pair{12u, 13u}, {21u, 16u}, {25u, 20u}}) {
        control().getSomeItems(dropOf(consumable(material), 5), 0);
        control().handlePropsSynth(consumable(material));
        EXPECT_EQ(countOf(material), 0);
        EXPECT_FALSE(player().findProps(consumable(material)));
        EXPECT_EQ(countOf(product), 1);
        EXPECT_TRUE(player().findProps(consumable(product)));
    }
}

// The images are ordered layers with the item's own picture at index 1. An unknown id gives an
// empty list, and a gift bag may be named by its own id as well as by a drop.
TEST_F(Rewards, ADropIsShownAsWhatItNames) {
    EXPECT_THAT(control().getDropItemImage(kFragmentDrop),
                ElementsAre(Pair("UIEquipRes/tongyongkuang1.png", false), Pair(_, true),
                            Pair("UIHeroRes/suipiankuang.png", false)));
    EXPECT_TRUE(control().getDropItemImage(12345).empty());
    EXPECT_EQ(control().getDropItem(kEquFragmentDrop).getContentSum(), 2u);
    EXPECT_EQ(control().getDropItem(kCoinDrop).getContentResId(), consumable(kPropsCoin));

    const GifBagRes& bag = *ResPool::getGifBagResPool()->getAll().front();
    const uint32_t drop = dropOf(bag.getResId(), 1);
    EXPECT_EQ(control().getDropItemName(drop), bag.getName());
    EXPECT_EQ(control().getDropItemImage(drop).at(1).first, bag.getImage());
    EXPECT_EQ(control().getDropItemImage(bag.getResId()), control().getDropItemImage(drop));
}

TEST_F(Rewards, EachRunOfASweepRollsEachMonsterAfresh) {
    const auto monster = [](uint32_t id, Ids drops, Ids amounts, Ids weights) {
        return add(ResPool::getMonsterResPool(),
                   {.id = id, .dropItemList = drops, .perItemAmountList = amounts, .perItemWeightList = weights});
    };
    // The weights add up to 9999, which covers the whole range of a roll, so this monster drops
    // exactly one of its two items each time.
    const uint32_t evenOdds = monster(1, {kCoinDrop, kRingDrop}, {1, 1}, {5000, 4999});
    const uint32_t never = monster(2, {kBlueHeroDrop}, {1}, {0});
    // Its weight would make a drop certain, but with no amount to match the item it must yield
    // nothing.
    const uint32_t malformed = monster(3, {kBlueHeroDrop}, {}, {9999});
    // The 0 is an empty place in the troop and has to be skipped. The monster that does drop
    // stands in it twice, so one run gives two drops.
    const uint32_t troop =
        add(ResPool::getTroopResPool(), {.id = 4, .monsterList = {evenOdds, 0, never, malformed, evenOdds}});

    SweepStatus& sweep = *StatusManage::getStatusManage()->getSweepStatus();
    sweep.setSectionId(add(ResPool::getSectionResPool(), {.id = 5, .troopId = {troop}, .coin = 70}));
    sweep.setSweepCount(40);
    control().createSweepResult();

    DropReport drops;
    for (uint32_t run = 0; run < 40; ++run) drops.add(*sweep.getBattleStatus(run));
    // 40 runs with 2 drops each make 80. Reusing one roll throughout would give a single kind,
    // while 80 separate rolls practically always show both.
    EXPECT_EQ(drops.ids.size(), 80u);
    EXPECT_THAT(std::set(drops.ids.begin(), drops.ids.end()), ElementsAre(kRingDrop, kCoinDrop));
    // The coins belong to a single run: the last one holds 70, not a running sum.
    EXPECT_EQ(sweep.getBattleStatus(39)->getCoin(), 70u);
    EXPECT_EQ(control().getRandomValue(7, 7), 7u);
}

}  // namespace
