/*
 * Tests how heroes are upgraded and evolved, first as rules and then on screen. The rule tests add
 * heroes with chosen ids, qualities and kinds and compare the preview or the ids picked. The
 * screen tests open a layer through the controller and read its texts and pictures. Those about a
 * retry change the model behind an open list, announce kNotifyResynced and let time pass before
 * they read it again.
 */
#include "config/hero/HeroResCfg.h"
#include "tests/ui/KitFixture.h"
#include "ui/hero/growth/GrowthParts.h"
#include "ui/hero/growth/upgrade/UpgradeRules.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr uint32_t kMonsterKind = 13101000;
constexpr uint32_t kSlimeKind = 13102000;
constexpr uint32_t kRedKind = 13005000;
constexpr uint32_t kHuoKind = 13010000;
constexpr uint32_t kCoinCardKind = 13991000;
constexpr int kEvolutionTab = 1;

class Growth : public KitFixture {
protected:
    static stage::Node* openEvolution(uint32_t heroId) {
        control().switchToUELayer(heroId, kEvolutionTab, kTagUESwitch);
        return control().lastLayer();
    }
};

TEST_F(Growth, PreviewStopsAtTheLevelCapButShowsAllTheExperience) {
    const HeroResCfg& rules = *control().getHeroResCfg();
    Hero& hero = *control().getHero(kCaptain);
    const uint32_t cap = hero.getLevelCap();
    const int cardExp = rules.getHeroAbsorbExp(&addHero(2, kQualityPurple, 1, HeroResCfg::getExpHeroResId()[0]));

    growth::UpgradePreview preview = growth::previewUpgrade(hero, {2});
    EXPECT_EQ(preview.levels, cap - 1);
    EXPECT_EQ(preview.absorbExp, cardExp);
    // Coins are due just for the experience between level 1 and the cap, while absorbExp keeps the
    // card's full amount.
    EXPECT_EQ(preview.coins, rules.getHeroUpgradeCoin(rules.getHeroUpgradeToExp(1, cap)));

    // At the cap there is nothing left to gain: levels, coins and missing experience are all 0,
    // though the hero carries 5 experience.
    hero.setLv(cap);
    hero.setLvCurExp(5);
    preview = growth::previewUpgrade(hero, {2});
    EXPECT_EQ(preview.levels, 0u);
    EXPECT_EQ(preview.coins, 0u);
    EXPECT_EQ(preview.expToCap, 0u);
}

TEST_F(Growth, OneKeyTakesTheFreeLowMonstersWithTheLowestIds) {
    for (uint32_t id : {9, 4, 12}) addHero(id, kQualityGreen, 1, kMonsterKind);
    for (uint32_t id : {7, 5}) addHero(id, kQualityWhite, 1, kMonsterKind);
    addHero(2, kQualityBlue, 1, kMonsterKind);
    addHero(3, kQualityWhite, 1, kMonsterKind).protect();
    addHero(6, kQualityWhite, 1, kCoinCardKind);
    addHero(8, kQualityWhite);
    // The first argument leaves out hero 5, the second asks for three. Blue 2, protected 3, coin
    // card 6 and hero 8, who is not of the monster kind, do not qualify. That leaves 4, 7, 9 and
    // 12, taken by id and not by quality: green 4 comes before white 7.
    EXPECT_THAT(growth::pickFodder(5, 3), ElementsAre(4, 7, 9));
}

TEST_F(Growth, SwallowListPutsExperienceCardsFirstAndReversesTheRest) {
    const Ids& cards = HeroResCfg::getExpHeroResId();
    addHero(2);
    addHero(3, kQualityPurple, 1, cards[0]);
    addHero(4, kQualityGreen, 1, cards[1]);
    addHero(5, kQualityBlue);
    addHero(6, kQualityPurple);
    addHero(7, kQualityGreen, 1, kCoinCardKind);
    addHero(8).protect();
    addHero(9);
    player().setAllHeroList({kCaptain, 2, 3, 4, 5, 6, 7, 8, 9});
    // Cards 3 and 4 keep the order of the player's list, then heroes 2 and 5 follow in reverse.
    // Purple bars hero 6 but not card 3. Coin card 7, protected 8 and hero 9, for whom the list is
    // made, are missing.
    EXPECT_THAT(growth::listSwallowable(9), ElementsAre(3, 4, 5, 2));
}

TEST_F(Growth, EvolutionPaneSaysWhyAHeroHasNoNextForm) {
    addHero(2, kQualityGreen, 1, kMonsterKind);
    addHero(3, kQualityPurple).setExceedLv(control().getHeroResCfg()->getMaxExceedLv(kQualityPurple));
    EXPECT_THAT(textsIn(openEvolution(2)), Contains("不可进化"));
    EXPECT_THAT(textsIn(openEvolution(3)), Contains("已达最高品质"));
}

TEST_F(Growth, CoveredEvolutionSkipsToItsEndAndTakesTouchesAgain) {
    stage::Node* screen = openEvolution(kCaptain);
    announce(kCmdHeroEvolve);
    // The screen is covered 0.3 s after the reply; once uncovered it must show the closing prompt
    // without further waiting.
    director().advance(0.3f);
    coverAndUncover();
    EXPECT_THAT(picturesIn(screen), Contains(testing::EndsWith("wenzi_dianjixuanze.png")));

    tap({180, 761});
    EXPECT_NE(control().lastLayer(), screen);
}

// A reply that went with the link may have used up a hero that the list offers.
TEST_F(Growth, AfterARetryTheMaterialListOffersOnlyTheHeroesStillThere) {
    addHero(2, kQualityGreen, 1, kMonsterKind);
    addHero(3, kQualityGreen, 1, kSlimeKind);
    // Hero 3 is flagged true and is the one deleted below, after which the count reads 0/1.
    control().loadHeroMaterialLayer(1, {{2, false}, {3, true}});
    stage::Node* list = control().lastLayer();
    // The player's list and the pool hold heroes separately, so one is gone only when deleted from
    // both.
    player().deleteHero(3);
    HeroPool::getHeroPool()->deleteHero(3);
    announce(kNotifyResynced);
    director().advance(2);
    EXPECT_THAT(textsIn(list), Contains("小恶魔"));
    EXPECT_THAT(textsIn(list), testing::Not(Contains("泥浆怪")));
    EXPECT_THAT(textsIn(list), Contains("0/1"));
}

TEST_F(Growth, AfterARetryTheEvolutionCandidatesAreTheModelsAgainOnTheSamePage) {
    for (uint32_t id = 10; id < 30; ++id) addHero(id);
    addHero(2, kQualityGreen, 1, kRedKind);
    control().loadWaitEvolutionLayer();
    stage::Node* list = control().lastLayer();
    director().advance(2);
    drag({500, 600}, {-400, 0});
    director().advance(2);
    ASSERT_THAT(textsIn(list), Contains("2/2"));

    player().deleteHero(2);
    HeroPool::getHeroPool()->deleteHero(2);
    // One candidate leaves and one arrives, so the page count stays 2/2 and the names alone prove
    // that the list was rebuilt.
    addHero(3, kQualityGreen, 1, kHuoKind);
    announce(kNotifyResynced);
    director().advance(2);
    EXPECT_THAT(textsIn(list), Contains("2/2"));
    EXPECT_THAT(textsIn(list), Contains("霍青"));
    EXPECT_THAT(textsIn(list), testing::Not(Contains("赤练")));
}

// The list keeps to the kit's rule: asked back to a page it no longer has, it shows its last.
TEST_F(Growth, AfterARetryAShrunkenEvolutionListShowsItsLastPage) {
    for (uint32_t id = 10; id <= 50; ++id) addHero(id);
    control().loadWaitEvolutionLayer();
    stage::Node* list = control().lastLayer();
    director().advance(2);
    for (int turn = 0; turn < 2; ++turn) {
        drag({500, 600}, {-400, 0});
        director().advance(2);
    }
    ASSERT_THAT(textsIn(list), Contains("3/3"));

    // Ids 10 to 50 are 41 heroes; ten fewer leave no third page to return to.
    for (uint32_t id = 10; id < 20; ++id) {
        player().deleteHero(id);
        HeroPool::getHeroPool()->deleteHero(id);
    }
    announce(kNotifyResynced);
    director().advance(2);
    EXPECT_THAT(textsIn(list), Contains("2/2"));
}

}  // namespace
