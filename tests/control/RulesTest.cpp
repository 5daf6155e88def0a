/*
 * Asks the game control what a player may do, and compares the error codes, id lists and request
 * counts that come back. The tests change the player, heroes and items in memory and lift one
 * obstacle at a time, so the answers also fix which check comes before which. Lists are returned
 * through vectors that the caller passes in. The last test looks at the waiting commands to tell a
 * request that was sent from one that was not.
 */
#include "config/equip/SancResCfg.h"
#include "config/hero/HeroResCfg.h"
#include "model/item/ItemCompletion.h"
#include "tests/support/GameFixture.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

constexpr uint32_t kWhiteClothes = 17001000;
constexpr uint32_t kWhiteRing = 17002000;
constexpr uint32_t kGreenClothes = 17005000;
constexpr uint32_t kExpPiece = 17000003;
constexpr uint32_t kUniversalKind = 13999000;
constexpr uint32_t kExpCardKind = 13994000;
// Neither a hero nor a piece gets this id here, so it serves for both lookups that must fail.
constexpr uint32_t kNobody = 404;

class Rules : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        finishLoad();
    }

    static Hero& captain() { return *control().getHero(kCaptain); }

    // A worn piece is recorded twice, with the player and on the hero. The wearer has to be added
    // before the piece, since the hero looked up is used at once; 0 leaves the piece spare.
    static void addPiece(uint32_t id, uint32_t kind, int lv = 1, uint32_t wearer = 0) {
        const auto piece = stage::makeRef<Equipment>();
        piece->setResId(kind);
        piece->setItemId(id);
        piece->setLv(lv);
        completeEquipment(*piece);
        rewards::gainEquipment(piece);
        if (wearer == 0) return;
        player().setEquHeroId(id, wearer);
        control().getHero(wearer)->setEqu(piece);
    }
};

// Coins are short from the start, yet the lack of scrolls is reported first; the coin check shows
// once there are 99 scrolls.
TEST_F(Rules, ASkillNeedsToBeLearntThenScrollsThenCoins) {
    EXPECT_EQ(control().isEnableSkillUpgrade(kNobody, kSkillSlot1), kErrNoHero);
    EXPECT_EQ(control().isEnableSkillUpgrade(kCaptain, kSkillSlotUltimate), kErrLocked);
    EXPECT_EQ(control().isEnableSkillUpgrade(kCaptain, kSkillSlot1), kErrScrollShort);
    player().setScroll(kSkillLv1, 99);
    EXPECT_EQ(control().isEnableSkillUpgrade(kCaptain, kSkillSlot1), kErrGoldShort);
    player().setCoinSum(1000000);
    EXPECT_EQ(control().isEnableSkillUpgrade(kCaptain, kSkillSlot1), kErrNone);
}

TEST_F(Rules, AWeaponGrowsWithinThePlayersLevelItsFormAndTheCoins) {
    const SancResCfg& rules = *ResPool::getSancResCfg();
    EXPECT_EQ(control().isEnableSancUpgrade(kCaptain, 0), kErrSancAtPlayerLevel);
    player().setPlayerLv(60);
    // From level 1 none of these counts is valid: zero is no upgrade, the form's maximum would end
    // one level past it, and ~0u plainly added to a 32-bit level would wrap round to 0.
    for (const uint32_t levels : {0u, rules.getMaxLv(0), ~0u}) {
        EXPECT_EQ(control().isEnableSancUpgrade(kCaptain, levels), kErrSancMaxLevel);
    }
    // The price is looked up by the level being left, so going from level 1 to 3 costs entries 1
    // and 2. Coins for exactly that allow two levels and refuse a third.
    const uint32_t twoLevels = rules.getUpgradeGold(1) + rules.getUpgradeGold(2);
    player().setCoinSum(twoLevels);
    EXPECT_EQ(control().isEnableSancUpgrade(kCaptain, 2), kErrNone);
    EXPECT_EQ(control().isEnableSancUpgrade(kCaptain, 3), kErrGoldShort);

    Sanctity* weapon = captain().getSanctity();
    uint32_t levels = 0;
    uint32_t gold = 0;
    // The result 0 comes with the levels that the coins reach and their price; for a weapon at its
    // form's maximum the result is 1, as asserted below.
    EXPECT_EQ(control().getSancUpgradeMaxLv(weapon, levels, gold), 0);
    EXPECT_EQ(std::pair(levels, gold), std::pair(2u, twoLevels));
    player().setCoinSum(100000000);
    control().getSancUpgradeMaxLv(weapon, levels, gold);
    EXPECT_EQ(levels, 10u);

    EXPECT_EQ(control().isEnableSancEvolve(weapon), kErrSancNotMaxLevel);
    weapon->setLv(rules.getMaxLv(0));
    EXPECT_EQ(control().getSancUpgradeMaxLv(weapon, levels, gold), 1);
    EXPECT_EQ(control().isEnableSancEvolve(weapon), kErrEvolveStoneShort);
    player().setEvolveStone(rules.getEvolveStone(0));
    EXPECT_EQ(control().isEnableSancEvolve(weapon), kErrNone);
}

TEST_F(Rules, EvolutionTakesSpareUnprotectedCardsOfTheRightKindAndQuality) {
    EXPECT_EQ(control().isEnableHeroEvolve(kCaptain), kErrHeroLevelLow);
    captain().setLv(10);
    EXPECT_EQ(control().isEnableHeroEvolve(kCaptain), kErrGoldShort);
    player().setCoinSum(1000000);
    // Four heroes that cannot serve: 2 has the wrong quality, 3 is in the slave list, and 4 and 5
    // are protected, which rules out even a universal card.
    addHero(2, kQualityWhite);
    addHero(3);
    player().setSlaveHeroList({3});
    addHero(4).protect();
    addHero(5, kQualityGreen, 1, kUniversalKind).protect();
    EXPECT_EQ(control().isEnableHeroEvolve(kCaptain), kErrHeroesShort);

    addHero(6, kQualityGreen, 1, kUniversalKind);
    addHero(7);
    EXPECT_EQ(control().isEnableHeroEvolve(kCaptain), kErrNone);
    Ids same;
    Ids universal;
    control().getEvolveHeroMaterial(kCaptain, same, universal);
    EXPECT_THAT(same, ElementsAre(7));
    EXPECT_THAT(universal, ElementsAre(6));

    Ids heroes;
    control().getProtectHeroList(heroes);
    EXPECT_THAT(heroes, UnorderedElementsAre(kCaptain, 3, 4, 5));
    // The vector still holds the four ids from above, so the call has to replace its content, not
    // append to it.
    control().getUnProtectHeroList(heroes);
    EXPECT_THAT(heroes, UnorderedElementsAre(2, 6, 7));
}

// Hero 2 goes ahead of the captain, whose level is still too low to evolve. Hero 3 is left out for
// its kind, and hero 4 for having reached the highest exceed level of its quality.
TEST_F(Rules, HeroesReadyToEvolveAreListedFirst) {
    addHero(2, kQualityWhite, 5);
    addHero(3, kQualityGreen, 1, kExpCardKind);
    addHero(4, kQualityPurple).setExceedLv(ResPool::getHeroResCfg()->getMaxExceedLv(kQualityPurple));
    Ids heroes;
    control().getHeroEvoluList(heroes);
    EXPECT_THAT(heroes, ElementsAre(2, kCaptain));
}

// The result has a place for each slot, with 0 where no piece was found. Ring 15 beats the
// captain's own ring 14 by level, while ring 16, at level 9, stays with hero 2, who wears it.
TEST_F(Rules, OneKeyPrefersQualityThenLevelAmongWhatTheHeroMayWear) {
    addHero(2);
    addPiece(11, kWhiteClothes, 9);
    addPiece(12, kGreenClothes);
    addPiece(13, kExpPiece);
    addPiece(14, kWhiteRing, 1, kCaptain);
    addPiece(15, kWhiteRing, 2);
    addPiece(16, kWhiteRing, 9, 2);
    Ids best;
    control().oneKeyEquipment(kCaptain, best);
    EXPECT_THAT(best, ElementsAre(11, 15, 0, 0));
    // Level 60 opens the green clothes: piece 12 at level 1 now beats white piece 11 at level 9,
    // since quality counts before level.
    captain().setLv(60);
    control().oneKeyEquipment(kCaptain, best);
    EXPECT_THAT(best, ElementsAre(12, 15, 0, 0));
}

TEST_F(Rules, ARequestThatWouldChangeNothingIsNotSent) {
    addHero(2);
    player().setMasterHeroList({kCaptain, 2});
    addPiece(11, kWhiteClothes, 1, kCaptain);
    addPiece(12, kWhiteRing);
    GameControl& game = control();
    EXPECT_THAT((std::vector{game.postHeroProtect(kCaptain, false), game.equUpdate(kCaptain, 11),
                             game.equUpdate(kCaptain, Ids{11, 0, 0, 0})}),
                testing::Each(0));
    EXPECT_THAT((std::vector{game.equUnload(kCaptain, 12), game.masterList({2, kCaptain}), game.slaveList({}),
                             game.postCaptain(kCaptain), game.equStrong(11, {}),
                             game.postMissionObtain(MissionRes::kMissionDaily, 1), game.postHeroProtect(kNobody, true),
                             game.equUpdate(kCaptain, kNobody), game.equUpdate(kCaptain, Ids{12})}),
                testing::Each(1));
    EXPECT_EQ(waitCount(), 0u);
    EXPECT_TRUE(MainControl::allCmdComplete());

    // Three real changes bring the count to 3, which shows that the 0 above was not for want of
    // counting.
    game.equUpdate(kCaptain, 12);
    game.equUnload(kCaptain, 11);
    game.masterList({kCaptain});
    EXPECT_EQ(waitCount(), 3u);
}

}  // namespace
