/*
 * Plays one logged-in client against a running server and checks the result codes and counter
 * changes of purchases, bag actions, summons and welfare rewards. A request is a code with a body
 * of 32-bit words; a successful one has result 0, and a refusal is checked by its number. Control
 * lines put the player or the clock into the state that a case needs. The steps of a test share
 * one server, so bought amounts, claimed rewards and timers carry over and the order of the lines
 * matters.
 */
#include "config/drop/DropConsumeRes.h"
#include "config/equip/EquRes.h"
#include "config/shop/MallRes.h"
#include "config/welfare/OpenPresentRes.h"
#include "server/rules/Configuration.h"
#include "tests/server/ServerFixture.h"

namespace {

// The aliases below give this one fixture several suite names, because TEST_F names a suite after
// the word it is given.
class Trade : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        // Only the address is kept; the client belongs to the fixture.
        m_client = &enter("veteran");
    }

    Reply ask(uint32_t code, std::initializer_list<uint32_t> words = {}) {
        Body body;
        for (uint32_t word : words) body.u32(word);
        return m_client->ask(code, body);
    }

    // What the request took from a counter.
    int64_t costOf(uint32_t type, uint32_t code, std::initializer_list<uint32_t> words = {}) {
        // Widened to 64 signed bits, so that a gain comes out negative instead of wrapping: ten
        // charms received give -10, one key spent gives 1.
        const int64_t before = m_client->counter(type);
        // An ASSERT cannot stand in a function that returns a value, so a refusal is reported here
        // and the difference is still returned.
        EXPECT_EQ(ask(code, words).result, 0u) << code;
        return before - m_client->counter(type);
    }

    TestClient* m_client = nullptr;
};

using Shop = Trade;
using Bag = Trade;
using Altar = Trade;
using Welfare = Trade;

}  // namespace

TEST_F(Shop, StaminaCostsTheFullPriceFromTheThirdPurchaseOfADay) {
    const MallRes& goods = *ResPool::getMallResPool()->getRes(53000001);
    // Each pass is one purchase: the first two pay the current price, the third the original one.
    for (uint32_t price : {goods.getCurPrice(), goods.getCurPrice(), goods.getOrigiPrice()}) {
        EXPECT_EQ(costOf(kPropsDiamond, 2026, {53000001, 0, 1}), price);
    }
    // The strength counter holds 300 for each unit of stamina, so the 120 units bought raise it by
    // 36000.
    EXPECT_EQ(costOf(kPropsStrength, 2026, {53000001, 0, 1}), -120 * 300);
    control("set veteran stamina 9999");
    EXPECT_EQ(ask(2026, {53000001, 0, 1}).result, 50u);
    // Emptied first, so that the refusal for too much stamina cannot hide the price. The new day
    // then starts again at the current price.
    control("set veteran stamina 0");
    control("advance 86400");
    EXPECT_EQ(costOf(kPropsDiamond, 2026, {53000001, 0, 1}), goods.getCurPrice());
}

TEST_F(Shop, SellsEveryGoodsWithTheIdsThatTheClientNeeds) {
    EXPECT_EQ(ask(2025).words().at(0), ResPool::getMallResPool()->getKey().size());
    for (const MallRes* goods : ResPool::getMallResPool()->getAll()) {
        const uint32_t type = goods->getGoodsType();
        const Reply reply = ask(2026, {goods->getResId(), type, 1});
        // Stops here on a refusal, because the lines below read a list out of the reply.
        ASSERT_EQ(reply.result, 0u) << goods->getResId();
        const std::vector<uint16_t> ids = reply.reader().u16List();
        // The comparison turns into a size of 1 or 0: goods from hero to fragment bring exactly
        // one id, other goods an empty list.
        EXPECT_THAT(ids, SizeIs(type >= MallRes::kGoodsHero && type <= MallRes::kGoodsFrag));
        if (type != MallRes::kGoodsEqu) continue;
        // The pieces are fetched anew after the purchase, and at() throws if the announced id is
        // not among them.
        const WirePiece piece = m_client->pieces().at(ids.at(0));
        EXPECT_EQ(piece.baseValue, ResPool::getEquPool()->getRes(piece.kind)->getBaseProvalue());
        EXPECT_THAT(piece.extras, testing::Each(0u));
    }
}

TEST_F(Shop, KeepsLimitsAndOneTimeGoodsStaySold) {
    EXPECT_EQ(ask(2026, {1, 0, 1}).result, 48u);
    // An amount of 0 is malformed and gives 1, while 11 exceeds the limit and gives 49. The 10
    // bought next are just within it.
    EXPECT_EQ(ask(2026, {53000008, 0, 0}).result, 1u);
    EXPECT_EQ(ask(2026, {53000008, 0, 11}).result, 49u);
    EXPECT_EQ(costOf(kPropsLuckCharm, 2026, {53000008, 0, 10}), -10);
    EXPECT_EQ(ask(2026, {53000019, 5, 1}).result, 0u);
    // A new day does not lift the limit of one-time goods: the second purchase still gives 49.
    control("advance 86400");
    EXPECT_EQ(ask(2026, {53000019, 5, 1}).result, 49u);
    control("set veteran diamonds 0");
    EXPECT_EQ(ask(2026, {53000008, 0, 1}).result, 51u);
}

TEST_F(Bag, OpensCombinesAndExtends) {
    EXPECT_EQ(costOf(kPropsMysteryKey, 2022, {42000001}), 1);
    EXPECT_EQ(m_client->props(42000001), 2u);
    control("set veteran keys 0");
    EXPECT_EQ(ask(2022, {42000001}).result, 67u);
    // This item opens once; the repeat gets the same 1 as an item that cannot be opened at all.
    EXPECT_EQ(ask(2022, {43000001}).result, 0u);
    EXPECT_EQ(ask(2022, {43000001}).result, 1u);
    EXPECT_EQ(ask(2022, {41000001}).result, 1u);

    // The first combination is measured by the 5 that it takes, the next two by the one item that
    // they add, hence -1.
    EXPECT_EQ(costOf(10, 2035, {41000010}), 5);
    EXPECT_EQ(costOf(13, 2035, {41000012}), -1);
    EXPECT_EQ(costOf(20, 2035, {41000025}), -1);
    EXPECT_EQ(ask(2035, {41000013}).result, 1u);

    const uint32_t size = m_client->counter(kPropsEquBag);
    const uint32_t diamonds = m_client->counter(kPropsDiamond);
    // The reply carries the new size and the diamonds left: 5 more places for 50 diamonds.
    EXPECT_THAT(ask(2024, {1}).words(), ElementsAre(size + 5, diamonds - 50));
    for (uint32_t result : {0, 0, 23}) EXPECT_EQ(ask(2032, {17009000, 2}).result, result);
}

TEST_F(Bag, GiftCodesWorkOnce) {
    // The order matters: "welcome" is accepted once and then gives 71. "first1" is used up here,
    // so that another player is refused below.
    const std::pair<const char*, uint32_t> steps[] = {{"", 70},        {"beta", 72},     {"welcome", 0},
                                                      {"welcome", 71}, {"herohall", 73}, {"first1", 0}};
    for (auto [code, result] : steps) EXPECT_EQ(m_client->ask(2036, Body().string(code)).result, result) << code;
    EXPECT_EQ(enter("friend1").ask(2036, Body().string("first1")).result, 71u);
}

TEST_F(Altar, ChargesTheClientsPricesAndGivesTenCardsForTen) {
    // The words are the kind of summon, the number of cards and whether it is paid. Ten cards cost
    // 2700 diamonds instead of 3000, but ten for coins cost ten times one.
    EXPECT_EQ(costOf(kPropsDiamond, 2028, {0, 1, 1}), 300);
    EXPECT_EQ(costOf(kPropsDiamond, 2028, {0, 10, 1}), 2700);
    EXPECT_EQ(costOf(kPropsCoin, 2028, {2, 1, 1}), 20000);
    EXPECT_EQ(costOf(kPropsCoin, 2028, {2, 10, 1}), 200000);

    const uint32_t points = m_client->status()[kFriendPoints];
    // Leaves a single free place for ten cards, so the reply has to account for cards that do not
    // become new heroes.
    control("set veteran hero-bag " + std::to_string(m_client->heroes().size() + 1));
    const Reply reply = ask(2028, {1, 10, 1});
    server::WireReader in = reply.reader();
    uint32_t cards = in.u32();
    for (uint32_t i = 0; i < cards; ++i) WireHero::read(in);
    // The comma operator reads three words in order and adds just the last, the entry's number of
    // cards.
    for (uint32_t left = in.u32(); left > 0; --left) cards += (in.u32(), in.u32(), in.u32());
    // One more number follows the two lists, and together the three parts must make up the ten
    // cards.
    EXPECT_EQ(cards + in.u32(), 10u);
    EXPECT_EQ(m_client->status()[kFriendPoints], points - 2000);
    control("set veteran hero-bag 1");
    EXPECT_EQ(ask(2028, {1, 1, 1}).result, 25u);
}

TEST_F(Altar, KeepsTheFreeTimersAndThePromisedPurpleHero) {
    // A final 0 asks for a free summon, which is refused for ten cards and for kind 1.
    EXPECT_EQ(ask(2028, {0, 10, 0}).result, 1u);
    EXPECT_EQ(ask(2028, {1, 1, 0}).result, 1u);
    EXPECT_EQ(costOf(kPropsDiamond, 2028, {0, 1, 0}), 0);
    EXPECT_EQ(ask(2028, {0, 1, 0}).result, 1u);
    control("advance 100");
    ask(2028, {0, 10, 1});
    // The free summon started a wait of two days, of which 100 seconds have passed: 172700 are
    // left. The paid summon did not restart it.
    EXPECT_THAT(ask(2027).words(), ElementsAre(2 * 86400 - 100, 0, 0, 1, 8));

    // Throws away pushes from the earlier summons, so that the one counted at the end comes from
    // the promised hero.
    m_client->takePushes(6056);
    control("set veteran summons-to-purple 1");
    const Reply reply = ask(2028, {0, 1, 1});
    server::WireReader in = reply.reader();
    EXPECT_EQ(in.u32(), 1u);
    EXPECT_EQ(WireHero::read(in).quality, 3u);
    // The last word counts down to the next promised hero and is back at 10 after this one.
    EXPECT_EQ(ask(2027).words().at(4), 10u);
    EXPECT_THAT(m_client->takePushes(6056), SizeIs(1));
}

TEST_F(Welfare, SignInsFillTheMonthUpToToday) {
    const auto month = ask(6021).words();
    const uint32_t today = month.at(1);
    // Leaves two days open. One request with 1 and one with 0 fill them, and a repeat of either is
    // refused with its own code.
    control("set veteran sign-ins " + std::to_string(today - 2));
    EXPECT_EQ(ask(6022, {1}).result, 0u);
    EXPECT_EQ(ask(6022, {1}).result, 57u);
    EXPECT_EQ(ask(6022, {0}).result, 0u);
    EXPECT_EQ(ask(6022, {0}).result, 59u);
    // The first pair spells out its type so that the others can be plain braces. Tier 1 is paid
    // once and then gives 55.
    for (auto [tier, result] : {std::pair(1u, 0u), {1, 55}, {3, 58}, {5, 56}})
        EXPECT_EQ(ask(6023, {tier}).result, result);
    // The second and third words are the day and the days signed, now equal. Among the last five
    // flags, the one at index 1 marks tier 1 as claimed.
    EXPECT_THAT(ask(6021).words(), ElementsAre(month.at(0), today, today, 1, 5, 0, 1, 0, 0, 0));

    // Thirty days on, the day is the same and the month one higher, so the sign-ins and claimed
    // tiers start empty.
    control("advance " + std::to_string(30 * 86400));
    EXPECT_THAT(ask(6021).words(), ElementsAre(month.at(0) + 1, today, 0, 0, 5, 0, 0, 0, 0, 0));
}

TEST_F(Welfare, APresentOpensWithEachLoginDay) {
    const auto& presents = ResPool::getOpenPresentResPool()->getKey();
    EXPECT_EQ(ask(6025, {presents[0]}).result, 0u);
    EXPECT_EQ(ask(6025, {presents[0]}).result, 55u);
    EXPECT_EQ(ask(6025, {presents[3]}).result, 56u);
    control("advance " + std::to_string(5 * 86400));
    const auto flags = ask(6024).words();
    // Past the first word, 2 marks a present taken, 1 one that can be opened and 0 one still
    // closed. The fourth, refused with 56 before, is open now.
    EXPECT_THAT(std::vector(flags.begin() + 1, flags.begin() + 6), ElementsAre(2, 1, 1, 1, 0));
}

TEST_F(Welfare, TheWheelIsFreeThenTakesACharmDuringTheWait) {
    // A spin is refused until the wheel has been asked for; asking twice then shows the same
    // wheel.
    EXPECT_EQ(ask(6027).result, 56u);
    const auto wheel = ask(6026).words();
    EXPECT_EQ(ask(6026).words(), wheel);
    EXPECT_THAT(std::vector(wheel.begin() + 9, wheel.end() - 1), ElementsAre(3, 3, 4, 0));
    EXPECT_EQ(ask(6027).result, 0u);

    const auto waiting = ask(6026).words();
    // The spin took one of the three free ones and started a wait of 300 seconds.
    EXPECT_THAT(std::vector(waiting.begin() + 9, waiting.end() - 1), ElementsAre(3, 2, 4, 300));
    control("set veteran charms 0");
    EXPECT_EQ(ask(6027).result, 56u);
    control("set veteran charms 1");
    EXPECT_EQ(ask(6027).result, 0u);
    // The spin paid with a charm leaves the two free ones untouched.
    EXPECT_EQ(ask(6026).words().at(10), 2u);
}

TEST_F(Welfare, TheWheelPaysTheSlotThatItAnnounced) {
    control("set veteran charms 100");
    for (int spin = 0; spin < 20; ++spin) {
        // The last word is the slot of the coming spin, so it is read before spinning and turned
        // into the drop to compare with.
        const uint32_t drop = server::wheelLottery().drops.at(ask(6026).words().back());
        const auto prize = ask(6027).words();
        // Slots with another kind of drop are spun but not compared.
        if (const auto* consumable = ResPool::getDropConsumeResPool()->getRes(drop)) {
            EXPECT_THAT(prize, ElementsAre(0, 0, 0, 1, consumable->getConsumeId(), consumable->getConsumeAmount(), 0));
        }
    }
}
