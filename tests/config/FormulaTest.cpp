/*
 * Feeds small hand-made parameter rows through the game's number rules and compares exact results.
 * The fixture stores hero and equipment rows and then fills ResPool, through which the hero rules
 * are read and ids are looked up; equipment and weapon rules are built directly from a Row inside
 * each test. Many parameters act as percentages and fractions are cut, not rounded, so expected
 * values often sit just below the exact product.
 */
#include "config/equip/EquRes.h"
#include "config/equip/EquResCfg.h"
#include "config/equip/SancResCfg.h"
#include "config/hero/HeroEvolvePool.h"
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "tests/config/ConfigFixture.h"

namespace {

constexpr uint32_t kHero = 100;
constexpr uint32_t kPiece = 200;
constexpr uint32_t kMissing = 999;
constexpr uint32_t kUniversal = 300;

class Formulas : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // One percentage per rank: rank 0 is 1.0, rank 1 is 1.5, rank 2 is 2.5. All differ, so
        // using the wrong rank shows in the result.
        constexpr std::array<uint32_t, kHeroRankCount> kByRank{100, 150, 250, 300, 350, 400,
                                                               450, 500, 550, 600, 650, 700};
        writeRow(&ResManage::setHeroResCfg, {.id = 1,
                                             .universalResId = kUniversal,
                                             .maxExceedLv = {0, 0, 3, 5},
                                             .qualityExceedLead = kByRank,
                                             .qualityExceedData = kByRank,
                                             .masterProParam = 25,
                                             .slaveProParam = kByRank,
                                             .lvExpParam1 = 100,
                                             .lvExpParam2 = 10,
                                             .lvExpParam3 = 5,
                                             .baseUpgradeValue = 30,
                                             .baseExpAward = 10,
                                             .expAwardParam = 3,
                                             .heroExpParam = kByRank,
                                             .baseSoulAward = 38,
                                             .soulAwardParam = 2,
                                             .heroSoulParam = kByRank,
                                             .baseCoinAward = 20,
                                             .coinAwardParam = 7,
                                             .heroCoinParam = kByRank,
                                             .fragDecompParam = 50,
                                             .heroFragParam = {9, 9, 9, 9, 9, 9, 1, 3}});
        writeRow(&ResManage::setHeroRes, {.id = kHero,
                                          .blueFragment = 4,
                                          .purpleFragment = 15,
                                          .evolveResId = {70, 71, 72, 73},
                                          .expParam = 1000,
                                          .coinParam = 2000});
        writeRow(&ResManage::setEquRes, {.id = kPiece, .expParam = 300});
        // Ids run from 10 to 15. (2, 0) comes twice and (2, 2) is absent, giving lookups a
        // duplicate and a gap.
        for (uint32_t id = 10;
             const auto& [quality, exceedLv] : {std::pair{2, 0}, {2, 0}, {2, 1}, {2, 3}, {3, 0}, {3, 5}}) {
            writeRow(&ResManage::setHeroEvolveCfg, {id++, HeroQuality(quality), uint32_t(exceedLv)});
        }
        // Comes last, because the rows must be stored before the pool is filled.
        ResPool::init();
    }

    static const HeroResCfg& hero() { return *ResPool::getHeroResCfg(); }
};

// With maxExceedLv {0, 0, 3, 5}, white is rank 0, green 1, blue+0 to blue+3 are 2 to 5, and
// purple+0 to purple+5 are 6 to 11.
TEST_F(Formulas, RanksCountThroughQualitiesAndExceedLevels) {
    HeroQuality quality = kQualityWhite;
    uint32_t exceedLv = 0;
    for (uint32_t rank = 0; rank < kHeroRankCount; ++rank) {
        EXPECT_EQ(hero().getQualityExceedLv(quality, exceedLv), rank);
        // The same variables are input and output, so the inputs must be consumed before the
        // outputs are written. A return of 1 means there is no next rank, and the pair stays at
        // purple+5.
        EXPECT_EQ(hero().getNextQualityExceedLv(quality, exceedLv, quality, exceedLv), rank == 11 ? 1 : 0);
    }
    EXPECT_EQ(std::pair(quality, exceedLv), std::pair(kQualityPurple, 5u));
    EXPECT_EQ(hero().getQualityExceedLvCount(), 12u);
    EXPECT_EQ(hero().getQualityExceedLead(kQualityPurple, 6), 0u);
    EXPECT_EQ(hero().getQualityExceedLead(0xffffffff, 0), 0u);
}

// The expected costs fit n cubed * lvExpParam1 / 100 + n * lvExpParam2 + lvExpParam3: 1 + 10 + 5 =
// 16 for level 1, 8 + 20 + 5 = 33 for level 2. The target level itself is not paid for.
TEST_F(Formulas, ExperienceCarriesAHeroThroughLevels) {
    EXPECT_EQ(hero().getHeroUpgradeToExp(1, 3), 16 + 33);
    EXPECT_EQ(hero().getHeroUpgradeToExp(3, 3), 0);
    EXPECT_EQ(hero().getHeroUpgradeCoin(49), 14);

    uint32_t rest = 0;
    // 10 and 40 make 50; paying 16 and 33 leaves 1. The result counts levels gained, not the level
    // reached.
    EXPECT_EQ(hero().getHeroUpgradeToLV(1, 10, 40, rest), 2u);
    EXPECT_EQ(rest, 1u);
    EXPECT_EQ(HeroResCfg(HeroResCfg::Row{}).getHeroUpgradeToLV(1, 0, 40, rest), 0u) << "levels that cost nothing";
}

// At level 300 the cubic term is 100 * 27,000,000 = 2.7 billion before the division, beyond a
// signed 32-bit integer. 16777217 is 2^24 + 1, which a float cannot hold. Wider types would change
// both results.
TEST_F(Formulas, ExperienceWrapsAt32BitsAndIsSummedInSinglePrecision) {
    EXPECT_LT(hero().getHeroUpgradeExp(300), 0);
    EXPECT_EQ(HeroResCfg({.lvExpParam3 = 16777217}).getHeroUpgradeExp(1), 16777216);
}

TEST_F(Formulas, AConsumedHeroPaysByRankAndLevel) {
    EXPECT_EQ(hero().getHeroAbsorbExp(kHero, kQualityGreen, 0, 5), 1000 + 37);
    EXPECT_EQ(hero().getHeroAbsorbExp(kMissing, kQualityGreen, 0, 5), 37);
    EXPECT_EQ(hero().getHeroSellCoin(kHero, kQualityBlue, 0, 3), 2000 + 102);
    EXPECT_EQ(hero().getHeroAbsorbSoul(kQualityBlue, 1, 6), 150);

    // Purple+1 pays 15 * 50% * 3 = 22.5, cut to 22. The nines stand at ranks below purple and
    // would show at once if those ranks used them.
    const std::array<int, 3> decomposed[] = {{1, 0, 0}, {2, 0, 1}, {2, 3, 4}, {2, 4, 1}, {3, 0, 7}, {3, 1, 22}};
    for (const auto& [quality, exceedLv, fragments] : decomposed) {
        EXPECT_EQ(hero().getDecompFragCount(kHero, quality, exceedLv), fragments) << quality << '+' << exceedLv;
    }
}

TEST_F(Formulas, FragmentsRefineByTheCountThatMakesACard) {
    EXPECT_EQ(hero().getSoulFromFlagment(kHero, kQualityPurple, 2), 30u);
    EXPECT_EQ(hero().getSoulFromFlagment(kMissing, kQualityPurple, 2), 0u);
    EXPECT_EQ(hero().getRefinSoulCount(kHero, kQualityBlue), 2);
    EXPECT_EQ(hero().getRefinSoulCount(kMissing, kQualityBlue), 0);
}

// Major: 101 * 1.5 for level 2 * 1.5 for green = 227.25; cutting after the first factor would give
// 226. Minor: 2.5 * 2.5 is cut to 6 before it meets 50, giving 300 and not 312.
TEST_F(Formulas, AttributesAndPowerFollowLevelRankAndEquipment) {
    EXPECT_EQ(hero().MajorAttribute(kQualityGreen, 0, 2, 101), 227u);
    EXPECT_EQ(hero().MinorAttribute(kQualityBlue, 0, 50), 300u);
    EXPECT_EQ(hero().getHeroFightPower({1000, 200, 2, 2, 2, 3, 9999}, {40, 0, 0, 1}), 345);
}

// A result of 1 leaves all three outputs untouched, which the value 77 makes visible. On 0 they
// are all set; 72 is the third evolveResId.
TEST_F(Formulas, AnEvolutionStepNamesTheCardsItConsumes) {
    constexpr uint32_t kUntouched = 77;
    const std::array<uint32_t, 4> cases[] = {
        {1, 1, kUntouched, kUntouched},  {3, 0, 1, kHero}, {7, 0, 1, 72}, {12, 0, 2, kUniversal},
        {14, 1, kUntouched, kUntouched},
    };
    for (const auto& [type, result, wantedQuality, wantedKind] : cases) {
        const HeroEvolveCfg step({.type = HeroEvolveCfg::ConsumptionType(type), .count = 2});
        auto quality = HeroQuality(kUntouched);
        uint32_t kind = kUntouched;
        uint32_t count = kUntouched;
        EXPECT_EQ(step.decomposeType(kHero, kQualityBlue, quality, kind, count), int(result)) << type;
        EXPECT_EQ(std::tuple(uint32_t(quality), kind, count),
                  std::tuple(wantedQuality, wantedKind, result ? kUntouched : 2))
            << type;
    }
}

// Of the two rows for (2, 0) the first is found, and its successor is (2, 1), not the duplicate.
// The last step has none.
TEST_F(Formulas, EvolutionStepsFollowOneAnother) {
    const HeroEvolvePool& steps = *ResPool::getHeroEvolvePool();
    EXPECT_EQ(steps.getRes(2, 0)->getResId(), 10u);
    EXPECT_EQ(steps.getNextLvRes(2, 0), steps.getRes(2, 1));
    EXPECT_EQ(steps.getNextLvRes(2, 3), steps.getRes(3, 0));
    EXPECT_EQ(steps.getNextLvRes(3, 5), nullptr);
}

// Level 2 at 150% costs (4 + 2 + 4) * 1.5 = 15. A piece at level 3 returns levels 1 and 2, 6 + 10,
// plus the base 10; level 0 returns nothing, even for a known piece.
TEST_F(Formulas, AFedPieceGivesBackWhatItsLevelsCost) {
    const EquResCfg rules(
        {.baseAwardExp = 10, .expParam1 = 100, .expParam2 = 100, .expParam3 = 4, .qualityExpParam = {100, 150}});
    EXPECT_EQ(rules.getUpgradeExp(1, 0), 6u);
    EXPECT_EQ(rules.getUpgradeExp(2, 1), 15u);
    EXPECT_EQ(rules.getAbsorbExp(kMissing, 0, 3), 6u + 10 + 10);
    EXPECT_EQ(rules.getAbsorbExp(kPiece, 1, 1), 300u + 15);
    EXPECT_EQ(rules.getAbsorbExp(kPiece, 1, 0), 0u);
}

TEST_F(Formulas, EquipmentHasPricesBonusesAndPower) {
    const EquResCfg rules({.upgradeParam = 6,
                           .coinGrowParam = 250,
                           .baseCoin = 100,
                           .qualityCoinParam = {100, 250},
                           .lvConsumeParam = 75});
    // (100 + 3 * 2.5) * 2.5 = 268.75; cutting 107.5 first would give 267.
    EXPECT_EQ(rules.getGoldSell(1, 3), 268u);
    EXPECT_EQ(rules.getUpgradeGlod(101), 75u);
    // Growth counts from level 1: 45 * 6% * 3 = 8.1. Level 0 must give 0 as well, not a wrapped
    // level - 1.
    EXPECT_EQ(rules.getUpgradeEffect(45, 4), 8u);
    EXPECT_EQ(rules.getUpgradeEffect(45, 1), 0u);
    EXPECT_EQ(rules.getUpgradeEffect(45, 0), 0u);
    EXPECT_EQ(rules.getFightPower({10}, kHeroAtk, 40), 41u);
}

TEST_F(Formulas, AWeaponGrowsWithLevelAndPeriod) {
    const SancResCfg rules({.periodData = {100, 125},
                            .upgradeParam = 25,
                            .coinConsumeParam1 = 150,
                            .coinConsumeParam2 = 2000,
                            .coinConsumeParam3 = 80});
    EXPECT_EQ(rules.getUpgradeAttribute(30, 1, kPeriodParasite), 37u);
    // 30 * (1 + 2 * 25%) * 1.25 = 56.25; level 1 adds no growth. A period past the table gives 0.
    EXPECT_EQ(rules.getUpgradeAttribute(30, 3, kPeriodParasite), 56u);
    EXPECT_EQ(rules.getUpgradeAttribute(30, 3, kSancPeriodCount), 0u);
    EXPECT_EQ(rules.getUpgradeGold(3), 153u);
}

}  // namespace
