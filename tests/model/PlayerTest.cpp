/*
 * Checks the lists, counters and ids the player record keeps. Heroes, equipment and props are
 * listed in sorted order, and that order draws on the pools, on who stands in which line and on
 * what is worn, so the tests fill those before they add ids. The counters for strength, books and
 * scrolls live in PropsPool, and the hero id ranges are reset together with the model.
 */
#include <gtest/gtest.h>
#include <string>

#include "config/ResPool.h"
#include "config/drop/GifBagRes.h"
#include "model/Model.h"
#include "model/player/GMPlayer.h"
#include "model/player/HeroIdCfg.h"
#include "model/pool/PropsPool.h"
#include "tests/model/SmallGame.h"

namespace {

class PlayerRecord : public SmallGame {
protected:
    static IdList allHeroes() {
        return collect(player().getAllHeroCount(), [](int i) { return player().getAllHeroId(i); });
    }
    static IdList equipment() {
        return collect(player().getEquCount(), [](int i) { return player().getEquId(i); });
    }
    static IdList props() {
        return collect(player().getPropsCount(), [](int i) { return player().getPropsResId(i); });
    }
};

// Behind team {1, 2} and bench {3}, quality decides first, so blue 6 leads. Then comes the third
// argument, which puts 5 ahead of 8, then the last one, 10 before 9. Heroes 4 and 7 are equal and
// stay in that order.
TEST_F(PlayerRecord, ShowsCaptainTeamBenchAndThenTheRestByStrength) {
    for (const uint32_t id : {1, 2, 3}) addHero(id);
    addHero(4, kQualityGreen, 0, 9);
    addHero(5, kQualityGreen, 1, 1);
    addHero(6, kQualityBlue, 0, 1);
    addHero(7, kQualityGreen, 0, 9);
    addHero(8, kQualityGreen, 0, 10);
    player().setMasterHeroList({1, 2});
    player().setSlaveHeroList({3});
    for (const uint32_t id : {4, 5, 6, 7, 8, 3, 2, 1}) player().addHeroInAllHero(id);
    EXPECT_EQ(allHeroes(), (IdList{1, 2, 3, 6, 5, 8, 4, 7}));

    // Captain 7 moves to the front without being in the team list, and 3, off the bench now, is
    // ranked with the rest and ends up last.
    player().setCaptain(7);
    player().clearSlaveHeroList();
    player().allHeroReOrder();
    EXPECT_EQ(allHeroes(), (IdList{7, 1, 2, 6, 5, 8, 4, 3}));
    EXPECT_EQ(player().getAllHeroId(-1), 0u);

    player().addHeroInMasterHero(7);
    player().addHeroInMasterHero(99);
    EXPECT_EQ(player().getMasterHeroList(), (IdList{7, 99, 1, 2})) << "an id without a hero sorts first";
}

// A captain who is in the list moves to its head, and an empty list becomes the captain alone. If
// the list lacks the captain, as with {5, 7} and 9, its first hero takes over, which is why each
// row sets 9 again.
TEST_F(PlayerRecord, PutsTheCaptainAtTheHeadOfTheTeam) {
    const struct { IdList given, team; } cases[] = {{{5, 7}, {5, 7}}, {{5, 9}, {9, 5}}, {{}, {9}}};
    for (const auto& [given, team] : cases) {
        player().setCaptain(9);
        player().setMasterHeroList(given);
        EXPECT_EQ(player().getMasterHeroList(), team);
        EXPECT_EQ(player().getCaptain(), team.front());
    }
}

// Hero 2 stands in both lines. The first deletion takes it from the team and frees piece 11; the
// second finds no such hero, returns 1 and leaves the bench entry alone. Piece 10 stays with hero
// 1.
TEST_F(PlayerRecord, FreesTheEquipmentOfADeletedHero) {
    player().setAllHeroList({1, 2});
    player().setMasterHeroList({1, 2});
    player().setSlaveHeroList({2});
    player().setEquHeroId(10, 1);
    player().setEquHeroId(11, 2);
    EXPECT_EQ(player().deleteHero(2), 0);
    EXPECT_EQ(player().deleteHero(2), 1);
    EXPECT_EQ(player().getEquHeroId(10), 1u);
    EXPECT_EQ(player().getEquHeroId(11), 0u);
    EXPECT_EQ(player().getHeroLineType(2), GMPlayer::kLineSlave) << "it leaves the team or else the bench";
}

// Quality outranks the last argument, so white 4 with 30 comes last while blue 2 with 9 precedes
// blue 3 with 2. Being worn outranks both, and within the worn and the unworn group the same order
// holds: 2, 4, then 1, 3.
TEST_F(PlayerRecord, ListsWornEquipmentFirst) {
    addEqu(1, kQualityPurple, 1);
    addEqu(2, kQualityBlue, 9);
    addEqu(3, kQualityBlue, 2);
    addEqu(4, kQualityWhite, 30);
    for (const uint32_t id : {3, 4, 1, 2}) player().addEqu(id);
    EXPECT_EQ(equipment(), (IdList{1, 2, 3, 4}));
    player().setEquHeroId(4, 7);
    player().setEquHeroId(2, 7);
    player().resetEquSort();
    EXPECT_EQ(equipment(), (IdList{2, 4, 1, 3}));
}

TEST_F(PlayerRecord, ListsPropsOnceByFallingSequenceNumber) {
    const uint32_t low = idOf(kResConsume, 8), high = idOf(kResConsume, 15), bag = idOf(kResGifBag, 1);
    add(ResPool::getGifBagResPool(), {.id = bag, .seqNum = 10});
    for (const uint32_t id : {low, high, bag, high}) player().addProps(id);
    EXPECT_EQ(props(), (IdList{high, bag, low}));

    player().setPropsList({low, high});
    // An id already listed is neither added nor moved, so a list set by hand keeps its order even
    // where sorting would change it.
    player().addProps(high);
    EXPECT_EQ(props(), (IdList{low, high}));
}

TEST_F(PlayerRecord, KeepsItsCountersInThePropsPool) {
    const PropsPool& pool = *PropsPool::getPropsPool();
    // The original value counts 300 to a point of strength and is rounded down: 599 / 300 gives 1.
    player().setOriginalStrength(599);
    EXPECT_EQ(player().getCurStrength(), 1u);
    player().setLineupBook(0, 3);
    EXPECT_EQ(pool.getPlayerProperty(PropsType(17)), 3u);
    player().setScroll(kSkillLv4, 6);
    EXPECT_EQ(pool.getPlayerProperty(PropsType(13)), 6u);

    // Neither index has a counter. 7 is a value no other counter holds here, so the scan over all
    // types would show a write that landed in a neighbouring one.
    player().setScroll(kSkillLv5, 7);
    player().setLineupBook(5, 7);
    for (uint32_t type = 0; type <= kPropsNone; ++type) EXPECT_NE(pool.getPlayerProperty(PropsType(type)), 7u);
}

TEST_F(PlayerRecord, NeverLogsTheSessionToken) {
    player().setClientId("secret-token");
    player().printPlayerInfo();
    // Proves that the record was printed at all; without it an empty log would pass the next
    // check.
    EXPECT_NE(m_log.text().find("m_clientId:"), std::string::npos);
    EXPECT_EQ(m_log.text().find("secret"), std::string::npos);
}

TEST_F(PlayerRecord, HandsOutDeviceHeroIdsUntilTheRangeIsUsedUp) {
    HeroIdCfg& ids = *player().getHeroIdCfg();
    EXPECT_EQ(ids.allocHeroId(HeroIdCfg::kHeroIdMonster), 327681);
    int last = 0;
    while (const int id = ids.allocHeroId(HeroIdCfg::kHeroIdMonster)) last = id;
    // The range ends one short of the next block of 65536. After that allocHeroId returns 0, which
    // ends the loop above.
    EXPECT_EQ(last, 6 * 65536 - 1);
    EXPECT_EQ(HeroIdCfg::getHeroIdType(last), HeroIdCfg::kHeroIdMonster);
    EXPECT_EQ(HeroIdCfg::getHeroIdType(9 * 65536), HeroIdCfg::kHeroIdNone);
    EXPECT_EQ(ids.allocHeroId(HeroIdCfg::kHeroIdNone), 0);

    Model::getModel()->resetData();
    // The configuration is fetched again after the reset rather than used through the earlier
    // reference, and its range starts anew.
    EXPECT_EQ(player().getHeroIdCfg()->allocHeroId(HeroIdCfg::kHeroIdMonster), 327681);
}

}  // namespace
