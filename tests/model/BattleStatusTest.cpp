/*
 * Checks the bookkeeping around a battle: whether a start is allowed, what it resets, what the end
 * pays out and how a drop id turns into a name, picture and count. BattleStatus handles one battle
 * and SweepStatus a series of them, both working on the shared player and on the section that
 * setSectionId() names. The fixture therefore fills the pools and the player before either is
 * started.
 */
#include <gtest/gtest.h>
#include <utility>

#include "config/ResPool.h"
#include "config/drop/DropConsumeRes.h"
#include "config/drop/DropEquFragRes.h"
#include "config/drop/DropEquRes.h"
#include "config/drop/DropFragRes.h"
#include "config/drop/DropHeroRes.h"
#include "config/drop/GifBagRes.h"
#include "config/equip/EquRes.h"
#include "config/hero/HeroRes.h"
#include "config/story/SectionRes.h"
#include "model/battle/BattleStatus.h"
#include "model/battle/DropItem.h"
#include "model/battle/DropItemInfor.h"
#include "model/battle/SweepStatus.h"
#include "model/player/GMPlayer.h"
#include "tests/model/SmallGame.h"

namespace {

// The player owns two heroes, two pieces of equipment and one prop, and the section costs 6
// strength. The limits in the tests are chosen around these numbers.
class BattleRecord : public SmallGame {
protected:
    static constexpr uint32_t kSection = 12001;

    void SetUp() override {
        SmallGame::SetUp();
        add(ResPool::getSectionResPool(), {.id = kSection, .needStrength = 6, .coin = 200, .exp = 30});
        player().setAllHeroList({1, 2});
        player().setEquList({1, 2});
        player().setPropsList({1});
    }

    BattleStatus m_battle;
    SweepStatus m_sweep;
};

// Strength is checked first (1), then the hero bag (2), then the equipment bag (3), which stops
// only the sweep. Two runs need 2 x 6 = 12 strength, so 6 is enough for the battle alone.
// Equipment and props share a bag: 2 + 1 = 3 items fill a bag of 3 and leave room in one of 4. An
// unknown section gives 1 as well.
TEST_F(BattleRecord, TheFirstFailedCheckRefusesTheStart) {
    const struct {
        uint32_t section, strength, heroBag, equBag;
        int battle, sweepOfTwo;
    } cases[] = {
        {kSection, 12, 3, 4, 0, 0}, {kSection, 12, 3, 3, 0, 3}, {kSection, 12, 2, 3, 2, 2},
        {kSection, 6, 3, 4, 0, 1},  {kSection, 5, 2, 3, 1, 1},  {kSection + 1, 12, 3, 4, 1, 1},
    };
    m_sweep.setSweepCount(2);
    for (const auto& row : cases) {
        player().setOriginalStrength(row.strength * GMPlayer::kStrengthUnitsPerPoint);
        player().setHeroBag(row.heroBag);
        player().setEquBag(row.equBag);
        m_battle.setSectionId(row.section);
        m_sweep.setSectionId(row.section);
        // The pointer difference is the index of the row, which names the failing case.
        EXPECT_EQ(m_battle.battleStart(), row.battle) << &row - cases;
        EXPECT_EQ(m_sweep.sweepStart(), row.sweepOfTwo) << &row - cases;
    }
}

TEST_F(BattleRecord, OnlyASuccessfulStartForgetsTheLastDrops) {
    m_battle.setSectionId(kSection);
    m_battle.addDropItem(DropItem(kDropBox, 30001, 2));
    m_battle.battleStart();
    // The refused start left the drop in place. An index past the end gives an item of unknown
    // type.
    EXPECT_EQ(m_battle.getDropItem(0).getContentSum(), 2u);
    EXPECT_EQ(m_battle.getDropItem(1).getItemType(), kDropUnknown);

    player().setOriginalStrength(10 * GMPlayer::kStrengthUnitsPerPoint);
    player().setHeroBag(20);
    player().setFriPoint(35);
    ASSERT_EQ(m_battle.battleStart(), BattleStatus::kStartOk);
    EXPECT_EQ(m_battle.getDropItemCount(), 0);
    // The strength is recorded after the cost is taken: 10 - 6 = 4.
    EXPECT_EQ(m_battle.getBeforeStrength(), 4u);
    EXPECT_EQ(m_battle.getBeforeFriendPoint(), 35u);
}

TEST_F(BattleRecord, TheEndGivesTheSectionsCoinsAndExperience) {
    m_battle.setSectionId(kSection);
    m_battle.battleEnd();
    EXPECT_EQ(std::pair(m_battle.getCoin(), m_battle.getExp()), std::pair(200u, 30u));
    // battleInit() also forgets the section, so the next end finds nothing to pay out.
    m_battle.battleInit();
    m_battle.battleEnd();
    EXPECT_EQ(m_battle.getCoin(), 0u);
}

TEST_F(BattleRecord, ASweepKeepsOneRecordForEachRun) {
    m_sweep.setSweepCount(3);
    BattleStatus* first = m_sweep.getBattleStatus(0);
    EXPECT_NE(m_sweep.getBattleStatus(2), nullptr);
    // Asking for a later run must not move the earlier records, since callers hold plain pointers
    // to them.
    EXPECT_EQ(m_sweep.getBattleStatus(0), first);
    EXPECT_EQ(m_sweep.getBattleStatus(3), nullptr);
}

TEST_F(BattleRecord, DescribesEveryKindOfDrop) {
    add(ResPool::getHeroPool(), {.id = 1001, .name = "hero", .iconName = {"w", "g", "b", "p"}});
    add(ResPool::getEquPool(), {.id = 4001, .name = "ring", .imageName = "r"});
    add(ResPool::getGifBagResPool(), {.id = 37001, .name = "bag", .image = "x"});
    add(ResPool::getDropHeroResPool(), {.id = 27001, .heroResId = 1001, .quality = kQualityGreen});
    add(ResPool::getDropFragResPool(), {.id = 28001, .heroResId = 1001, .quality = kQualityPurple});
    add(ResPool::getDropEquResPool(), {.id = 29001, .equResId = 4001});
    add(ResPool::getDropEquResPool(), {.id = 29002, .equResId = 4999});
    add(ResPool::getDropEquFragResPool(), {.id = 48001, .equId = 4001, .count = 3});
    add(ResPool::getDropConsumeResPool(), {.id = 30001, .consumeId = 37001, .consumeAmount = 7});
    // The type follows from the id alone, so 28999 has type 1 without any row. 29002 has a row,
    // but its equipment 4999 does not exist, which leaves the texts empty and the count 0. 1001 is
    // a hero and no drop, hence type 5. A hero's picture is chosen by the drop's quality: green
    // takes "g", purple "p".
    const std::pair<uint32_t, const char*> cases[] = {
        {27001, "hero g x1 type 0"}, {28001, "hero p x1 type 1"}, {29001, "ring r x1 type 2"},
        {48001, "ring r x3 type 3"}, {30001, "bag x x7 type 4"},  {29002, "  x0 type 2"},
        {28999, "  x0 type 1"},      {1001, "  x0 type 5"},
    };
    for (const auto& [id, text] : cases) {
        const DropItemInfor drop(id);
        EXPECT_EQ(stage::format("%s %s x%u type %u", drop.getName().c_str(), drop.getImageName().c_str(),
                                drop.getCount(), drop.getDropType()),
                  text);
    }
}

}  // namespace
