/*
 * Plays one logged-in client through the requests that grow heroes, equipment, weapons, skills and
 * formations, and checks result codes, charges and what the player owns afterwards. The fixture
 * first sets known amounts by control commands, and each test then gives items and sends numbered
 * requests. Expected prices and limits come from the same configuration tables and formulas as the
 * game's rules, not from copied numbers. Steps within a test build on each other, because ids are
 * handed out in order and each accepted request changes what the next one meets.
 */
#include "config/equip/EquRes.h"
#include "config/equip/EquResCfg.h"
#include "config/equip/SancResCfg.h"
#include "config/hero/HeroEvolvePool.h"
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "tests/server/ServerFixture.h"

namespace {

constexpr uint32_t kStarter = 13001000;
constexpr uint32_t kOtherStarter = 13002000;
constexpr uint32_t kExpCard = 13996000;
// Serves both as a hero card, when evolving, and as a fragment kind, when composing.
constexpr uint32_t kUniversal = 13999000;

// A rich player who owns only his captain, hero 1; what a test gives him is numbered from there.
class Growth : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        // These amounts are the baselines of later sums: coinsSpent counts down from 1000000, and
        // expected soul totals start from 1000.
        for (const char* setting : {"guide 7", "level 20", "coins 1000000", "souls 1000"}) set(setting);
        m_client = &enter("ann");
    }

    void set(const std::string& what) { control("set ann " + what); }
    // For a hero, rest is the rank and then, if wanted, the level: "2 7" is rank 2 at level 7. For
    // props and drops it is the number of them. Heroes and equipment are numbered separately, so
    // the first given hero is 2 and the first piece is 1.
    void give(const std::string& what, uint32_t id, const std::string& rest = "") {
        control("give ann " + what + " " + std::to_string(id) + " " + rest);
    }
    Reply ask(uint32_t code, const Body& body) { return m_client->ask(code, body); }
    // Right only while the coins started from 1000000 and have not risen above it, as the unsigned
    // difference would wrap.
    uint32_t coinsSpent() { return 1000000 - m_client->counter(kPropsCoin); }

    TestClient* m_client = nullptr;
};

}  // namespace

TEST_F(Growth, AnUpgradeStopsAtTheCapAndChargesOnlyWhatItUsed) {
    const HeroResCfg& rules = *ResPool::getHeroResCfg();
    const uint32_t cap = ResPool::getHeroEvolvePool()->getRes(1, 0)->getMaxLv();
    // The eight cards become heroes 2 to 9. Card 2 then puts on piece 1, to show what happens to
    // equipment when its wearer is used up.
    for (int i = 0; i < 8; ++i) give("hero", kExpCard, "3");
    give("equipment", 17001000);
    ask(2017, Body().u16(2).u16(1).u16(0).u16(0).u16(0));

    // Marks hero 3, after which a list holding it is refused with 13, although card 2 beside it is
    // usable.
    ask(2034, Body().u16(3).u32(1));
    EXPECT_EQ(ask(2006, Body().u16(1).u16List({2, 3})).result, 13u);
    // The other refusals: feeding the captain to another hero, feeding a hero to itself, and
    // feeding nothing.
    EXPECT_EQ(ask(2006, Body().u16(2).u16List({1})).result, 14u);
    EXPECT_EQ(ask(2006, Body().u16(2).u16List({2})).result, 10u);
    EXPECT_EQ(ask(2006, Body().u16(1).u16List({})).result, 21u);

    const Reply reply = ask(2006, Body().u16(1).u16List({2, 4, 5, 6, 7, 8, 9}));
    server::WireReader in = reply.reader();
    EXPECT_EQ(in.u32(), m_client->counter(kPropsCoin));
    const WireHero hero = WireHero::read(in);
    EXPECT_EQ(std::pair(hero.level, hero.exp), std::pair(cap, 0u));
    // The charge covers the experience from level 1 to the cap, not all that the seven cards hold.
    EXPECT_EQ(coinsSpent(), uint32_t(rules.getHeroUpgradeCoin(rules.getHeroUpgradeToExp(1, cap))));
    // Only the captain and the marked card 3 remain. Piece 1 outlives its wearer and has wearer 0,
    // meaning nobody.
    EXPECT_THAT(m_client->lists().all, ElementsAre(1, 3));
    EXPECT_EQ(m_client->lists().wearers.at(1), 0);
    // Card 3 is still marked, yet the answer is 11 and not 13, so the cap is checked before the
    // feed.
    EXPECT_EQ(ask(2006, Body().u16(1).u16List({3})).result, 11u);
}

TEST_F(Growth, EvolvingTakesTheRightCardsOrUniversalOnes) {
    const HeroEvolveCfg& step = *ResPool::getHeroEvolvePool()->getRes(1, 0);
    // Hero 2 stands at the top level of its step. The cards after it are 3, of another kind, 4, of
    // the same kind but rank 2, and 5, the universal one.
    give("hero", kStarter, "1 " + std::to_string(step.getMaxLv()));
    give("hero", kOtherStarter, "1");
    give("hero", kStarter, "2");
    give("hero", kUniversal, "1");

    EXPECT_EQ(ask(2007, Body().u16(1).u16List({5})).result, 18u);
    // In turn: no card, the wrong kind, the wrong rank, and a wrong card next to a good one. Card
    // 5 by itself is then accepted.
    for (const std::vector<uint16_t>& wrong : std::vector<std::vector<uint16_t>>{{}, {3}, {4}, {3, 5}}) {
        EXPECT_EQ(ask(2007, Body().u16(2).u16List(wrong)).result, 21u);
    }
    ASSERT_EQ(ask(2007, Body().u16(2).u16List({5})).result, 0u);
    const WireHero hero = m_client->heroes().at(2);
    EXPECT_EQ(std::pair(hero.quality, hero.level),
              std::pair(2u, ResPool::getHeroEvolvePool()->getRes(2, 0)->getBeginLv()));
    EXPECT_EQ(coinsSpent(), step.getCoin());
}

TEST_F(Growth, GivingUpHeroesPaysByTheSharedFormulas) {
    const HeroResCfg& rules = *ResPool::getHeroResCfg();
    for (const char* rank : {"1 4", "2 7", "3 9"}) give("hero", kOtherStarter, rank);
    EXPECT_EQ(ask(2008, Body().u16(2)).result, 24u);
    // Selling and absorbing answer with the new total, not the gain, hence the starting 1000000
    // and 1000 in the sums.
    EXPECT_THAT(ask(2033, Body().u16List({2})).words(),
                ElementsAre(1000000 + rules.getHeroSellCoin(kOtherStarter, 1, 0, 4)));
    EXPECT_THAT(ask(2009, Body().u16List({3})).words(), ElementsAre(1000 + rules.getHeroAbsorbSoul(2, 0, 7)));
    EXPECT_EQ(ask(2008, Body().u16(4)).result, 0u);
    // Word 2 is the number of universal fragments, which is what breaking up hero 4 pays in.
    EXPECT_EQ(ask(2005, {}).words().at(2), uint32_t(rules.getDecompFragCount(kOtherStarter, 3, 0)));
}

TEST_F(Growth, ComposingAllowsHalfUniversalFragmentsAndChargesForTheWholeStack) {
    constexpr uint32_t kKind = 13069000;
    const uint32_t need = ResPool::getHeroPool()->getRes(kKind)->getPurpleFragment();
    // One fragment more than needed, so that charging for the stack differs from charging for the
    // fragments used.
    give("drop", 36069003, std::to_string(need + 1));
    set("universal-fragments 100");
    auto compose = [&](uint32_t own, uint32_t universal) {
        return ask(2011, Body().u32(kKind).u32(3).u32(own).u32(kUniversal).u32(3).u32(universal)).result;
    };
    // Both calls are refused for different reasons. If need were 30, the first offers 14 own and
    // 16 universal, the right sum but over half universal; the second offers 29, one too few.
    EXPECT_EQ(compose(need - need / 2 - 1, need / 2 + 1), 23u);
    EXPECT_EQ(compose(need - 1, 0), 23u);

    // The box names 50 coins for each fragment of the stack; short of them, nothing is spent.
    const auto cost = uint32_t(ResPool::getHeroResCfg()->getCompCoinCount(need + 1));
    set("coins " + std::to_string(cost - 1));
    EXPECT_EQ(compose(need - need / 2, need / 2), 12u);
    EXPECT_THAT(ask(2005, {}).words(), ElementsAre(kUniversal, 3, 100, 1, kKind, 3, need + 1));
    set("coins 1000000");

    EXPECT_EQ(compose(need - need / 2, need / 2), 0u);
    // Own fragments left are need + 1 less need - need / 2. With a need of 30 that is 31 - 15 =
    // 16, or need / 2 + 1.
    EXPECT_THAT(ask(2005, {}).words(), ElementsAre(kUniversal, 3, 100 - need / 2, 1, kKind, 3, need / 2 + 1));
    EXPECT_EQ(coinsSpent(), cost);

    EXPECT_THAT(ask(2010, Body().u32(1).u32(kKind).u32(3).u32(1)).words(),
                ElementsAre(1000 + ResPool::getHeroResCfg()->getSoulFromFlagment(kKind, 3, 1)));
    set("hero-bag 2");
    // Two heroes are owned by now, the captain and the composed one, so a bag of 2 has no room.
    EXPECT_EQ(compose(need - need / 2, need / 2), 25u);
}

TEST_F(Growth, ANewCaptainComesFromTheTeamTheBenchOrOutside) {
    for (int i = 0; i < 3; ++i) give("hero", kOtherStarter);
    // A team without the captain is refused, and so is a bench holding a team member.
    EXPECT_EQ(ask(2018, Body().u16List({2})).result, 1u);
    EXPECT_EQ(ask(2018, Body().u16List({1, 2})).result, 0u);
    EXPECT_EQ(ask(2019, Body().u16List({2})).result, 14u);
    EXPECT_EQ(ask(2019, Body().u16List({3})).result, 0u);

    using Ids = std::vector<uint16_t>;
    // Each step starts from the one before. Captain 2 was in the team and just moves to the front.
    // Captain 3 comes from the bench and 2 takes his place there. Captain 4 comes from outside, so
    // 3 leaves the team and the bench stays as it was.
    const std::tuple<uint16_t, Ids, Ids> steps[] = {{2, {2, 1}, {3}}, {3, {3, 1}, {2}}, {4, {4, 1}, {2}}};
    for (const auto& [captain, team, bench] : steps) {
        ask(2029, Body().u16(captain));
        const WireLists lists = m_client->lists();
        EXPECT_EQ(std::pair(lists.team, lists.bench), std::pair(team, bench)) << captain;
    }

    set("level 1");
    for (int i = 0; i < 3; ++i) give("hero", kOtherStarter, "3");
    // The list includes the present captain, 4, so the refusal is not the one for leaving him out.
    EXPECT_EQ(ask(2018, Body().u16List({4, 5, 6, 7})).result, 15u);
}

TEST_F(Growth, DressingTakesPiecesFromOthersAndUsesTheWiresSlotOrder) {
    give("hero", kOtherStarter);
    for (uint32_t kind : {17001000, 17002000, 17003000, 17004000}) give("equipment", kind);
    ask(2017, Body().u16(1).u16(1).u16(2).u16(3).u16(4));
    // The request's second, third and fourth pieces are reported in places three, four and two.
    EXPECT_THAT(m_client->heroes().at(1).worn, ElementsAre(1, 4, 2, 3));
    EXPECT_EQ(ask(2023, Body().u16List({1})).result, 1u);

    // A 0 leaves a slot empty. Hero 2 takes piece 2 off hero 1, and the next request frees piece
    // 1, which can then be sold.
    ask(2017, Body().u16(2).u16(0).u16(2).u16(0).u16(0));
    ask(2020, Body().u16(1).u32(0).u16(1));
    EXPECT_EQ(m_client->lists().wearers, (std::map<uint16_t, uint16_t>{{1, 0}, {2, 2}, {3, 1}, {4, 1}}));
    EXPECT_THAT(ask(2023, Body().u16List({1})).words(),
                ElementsAre(1000000 + ResPool::getEquResCfg()->getGoldSell(0, 1)));
}

TEST_F(Growth, StrengtheningChargesForAllTheFeedAndStopsAtThePlayersLevel) {
    const EquResCfg& rules = *ResPool::getEquResCfg();
    set("level 2");
    give("equipment", 17001000);
    for (int i = 0; i < 3; ++i) give("equipment", 17000003);
    const uint32_t exp = rules.getAbsorbExp(17000003, ResPool::getEquPool()->getRes(17000003)->getQuality(), 1);

    EXPECT_EQ(ask(2012, Body().u16(1).u16List({1})).result, 26u);
    EXPECT_EQ(ask(2012, Body().u16(1).u16List({2, 3})).result, 0u);
    EXPECT_EQ(m_client->pieces().at(1).level, 2u);
    // Both pieces are paid for in full even though the level stops at the player's 2.
    EXPECT_EQ(coinsSpent(), rules.getUpgradeGlod(2 * exp));
    EXPECT_EQ(ask(2012, Body().u16(1).u16List({4})).result, 27u);

    EXPECT_EQ(ask(2013, Body().u16(1)).result, 28u);
    set("reroll-stones " + std::to_string(rules.getBaptizeStoneNum()));
    // Exactly enough stones for one reroll were set, so the count returned is 0.
    EXPECT_EQ(ask(2013, Body().u16(1)).words().at(0), 0u);
    EXPECT_THAT(m_client->pieces().at(1).extras, testing::Contains(testing::Gt(0u)));
}

TEST_F(Growth, WeaponsAndSkillsKeepTheirLimits) {
    const uint32_t cap = ResPool::getSancResCfg()->getMaxLv(0);
    set("level " + std::to_string(cap + 1));
    set("evolve-stones 100");
    // The order matters, as the form can change only after the weapon is levelled. Request 2014
    // takes the number of levels to add: cap - 1 lifts the weapon from 1 to cap, while 2 more
    // would make cap + 2, one above the player's level. UINT32_MAX guards against a sum that
    // wraps.
    const std::tuple<uint32_t, Body, uint32_t> steps[] = {
        {2015, Body().u16(1), 35},
        {2014, Body().u16(1).u32(0), 32},
        {2014, Body().u16(1).u32(UINT32_MAX), 32},
        {2014, Body().u16(1).u32(cap - 1), 0},
        {2015, Body().u16(1), 0},
        {2014, Body().u16(1).u32(2), 33},
        {2016, Body().u16(1).u32(2), 62},
        {2016, Body().u16(1).u32(1), 39},
    };
    for (const auto& [code, body, result] : steps) EXPECT_EQ(ask(code, body).result, result) << code;

    for (uint32_t scroll = 41000010; scroll <= 41000013; ++scroll) give("props", scroll, "100");
    // Four upgrades succeed and the fifth meets the limit, which agrees with the 4 read from
    // skills[1] below.
    for (uint32_t result : {0, 0, 0, 0, 36}) EXPECT_EQ(ask(2016, Body().u16(1).u32(1)).result, result);
    const WireHero hero = m_client->heroes().at(1);
    EXPECT_EQ(std::tuple(hero.weaponForm, hero.weaponLevel, hero.skills[1]), std::tuple(1u, cap, 4u));
}

TEST_F(Growth, AFormationIsLearntBeforeItIsUsedOrUpgraded) {
    constexpr uint32_t kFormation = 33002000;
    const Body placement = Body().u32(kFormation).u16(1).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0);
    EXPECT_EQ(ask(4010, placement).result, 62u);
    EXPECT_EQ(ask(4020, Body().u32(kFormation)).result, 43u);
    give("props", 41000019, "1000");
    EXPECT_EQ(ask(4020, Body().u32(kFormation)).result, 0u);
    EXPECT_EQ(ask(4010, placement).result, 0u);
    // Learning leaves the formation at level 0, so five upgrades reach 5 and the sixth is refused.
    for (uint32_t result : {0, 0, 0, 0, 0, 42}) EXPECT_EQ(ask(4019, Body().u32(kFormation)).result, result);

    const auto words = ask(4018, {}).words();
    // The formation, its eight placement values as sent, then its level.
    EXPECT_THAT(std::vector(words.begin(), words.begin() + 10), ElementsAre(kFormation, 1, 0, 0, 0, 0, 0, 0, 0, 5));
    EXPECT_THAT(std::vector(words.begin() + 13, words.begin() + 16), ElementsAre(kFormation, 1, 5));
}
