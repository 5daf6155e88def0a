/*
 * Feeds written-out replies to MainControl and checks what the model then holds and what the
 * listeners are told. Many replies carry little more than a result and new totals, so a test first
 * sends the request through M, whose arguments say which heroes, pieces or friends the reply is
 * about. The first field of an answer is its result, with 0 for success, while several pushes have
 * no result at all. Where the screens are handed data, dataOf returns a copy of it. Model state
 * lasts through a test, so later expectations often build on earlier replies.
 */
#include "config/drop/ConsumeRes.h"
#include "config/drop/GifBagRes.h"
#include "config/equip/EquRes.h"
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "config/shop/MallRes.h"
#include "control/protocol/ReplyData.h"
#include "model/battle/BattleStatus.h"
#include "model/battle/LineupStatus.h"
#include "model/welfare/CallRefrerInfo.h"
#include "tests/protocol/ProtocolFixture.h"
#include "tests/support/CapturedLog.h"

namespace {

using M = MainControl;
using Replies = ProtocolFixture;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum FriendInfo::FriendType;

// The status block that the player record and the battle replies share. In order: VIP level,
// player level, experience within the level, maximum stamina, leader ability, friend points,
// charm, official level, prestige, soul, sweeps left, most sweeps and VIP experience.
const std::string kStatus = " 2 1 15 100000 30 41 42 43 44 45 6 7 48 ";
// Five zero counts, one for each list of a drop block: heroes, hero fragments, pieces, props and
// equipment fragments.
const std::string kNoDrops = " 0 0 0 0 0 ";

FragmentPool& fragments() {
    return *FragmentPool::getFragPool();
}

// Keeps the order of the list itself, so comparing the result with plain Ids checks the sorting as
// well as the members.
Ids rowsOf(FriendInfo::FriendType type) {
    Ids ids;
    for (int i = 0; i < FriendListManage::getManage()->getFriendCount(type); ++i) {
        ids.push_back(FriendListManage::getManage()->getFriendByIndex(type, i)->getFriendId());
    }
    return ids;
}

// A friend as the lists and pushes send him. The login minute is what the tests vary, because the
// friend list is expected in rising order of it.
std::string row(uint32_t userId, uint32_t loginMinute) {
    return " " + std::to_string(userId) + " 'n 9 " + std::to_string(loginMinute) + " 0 13001000 1 0 ";
}

TEST_F(Replies, ThePlayerRecordFillsThePlayer) {
    answer(3008, "0 'name 'sign 11 'CODE 12 13 1" + kStatus);
    const GMPlayer& p = player();
    EXPECT_EQ(p.getName() + p.getSignName() + p.getInviteCode(), "namesignCODE");
    // The maximum stamina is kept in 16 bits: 100000 is sent and 100000 - 65536 = 34464 is
    // expected.
    EXPECT_THAT(
        (Ids{p.getUserId(), p.getInviteNumber(), p.getGuideStep(), p.getIsInvited(), p.getVipLv(), p.getPlayerLv(),
             p.getLvCurExp(), p.getMaxStrength(), p.getLeaderAbility(), p.getFriPoint(), p.getCharm(), p.getOfficalLv(),
             p.getPrestige(), p.getSoul(), p.getRemainSweep(), p.getMaxRemainSweep(), p.getVIPExp()}),
        ElementsAre(11, 12, 13, 1, 2, 1, 15, 100000 % 65536, 30, 41, 42, 43, 44, 45, 6, 7, 48));
    EXPECT_GT(p.getLvMaxExp(), 0u);

    // Two requests wait at once and the replies are matched to them in order. The refusal uses up
    // the first, so the success that follows must apply "new" and not "refused".
    M::postChangeName("refused");
    M::postChangeName("new");
    answer(3010, "51 5");
    EXPECT_EQ(p.getName(), "name");
    answer(3010, "0 70");
    EXPECT_EQ(p.getName(), "new");
    EXPECT_EQ(p.getDiamondSum(), 70u);

    answer(3011, "0 2 'a 'b");
    EXPECT_THAT(p.getSampleName(), ElementsAre("a", "b"));
    // The squad list in this reply is empty, but the captain, hero 12, is still expected in the
    // squad.
    answer(2000, "0  2 h12 h15  h12  0  0  0");
    EXPECT_EQ(p.getMasterHeroList(), Ids{12});
}

TEST_F(Replies, AHeroRecordListsItsSlotsOutOfOrderAndOnlySkillsOfItsQualityCount) {
    // The four slots arrive as first, fourth, second, third, so 5 8 6 7 must be stored as 5 6 7 8.
    // Next come the four skill levels, then the period and level of the sanctity. At quality 1 the
    // second skill takes its level 2, while the 3 sent for the third skill is dropped and the
    // skill stays unlearned. The 9 for the fourth does not make the record fail.
    answer(2003, "0 1  13001000 h7 1 0 3 40 0 0 999 1  h5 h8 h6 h7  1 2 3 9  2 14");
    ASSERT_TRUE(hero(7));
    EXPECT_THAT(hero(7)->getEquIds(), ElementsAre(5, 6, 7, 8));
    EXPECT_TRUE(hero(7)->isProtected());
    EXPECT_EQ(hero(7)->getLeadNeed(), ResPool::getHeroResCfg()->getQualityExceedLead(1, 0));
    EXPECT_EQ(hero(7)->getSkill(kSkillSlot2)->getLevel(), 2u);
    EXPECT_FALSE(hero(7)->getSkill(kSkillSlot3)->isLearn());
    EXPECT_EQ(hero(7)->getSkill(kSkillSlot3)->getLevel(), 0u);
    EXPECT_EQ(hero(7)->getSanctity()->getPeriod(), 2u);
    EXPECT_EQ(hero(7)->getSanctity()->getLv(), 14u);
    EXPECT_GT(hero(7)->getProBaseValue(kHeroHp), 0u);
}

// The bad record stands between two good ones. Its faults are in turn an unknown kind, a quality
// of 4, a first skill of level 5 and a sanctity period of 4. The handler must return 1, keep hero
// 1 and stop before hero 3, since the reader cannot be relied on to stand at the next record.
TEST_F(Replies, ABadHeroRecordFailsTheListAndKeepsWhatCameBefore) {
    for (const std::string& bad :
         {heroRecord(2, kUnknownKind), std::string("13001000 h2 4 0 3 0 0 0 0 0 h0 h0 h0 h0 0 0 0 0 0 1"),
          std::string("13001000 h2 1 0 3 0 0 0 0 0 h0 h0 h0 h0 5 0 0 0 0 1"),
          std::string("13001000 h2 1 0 3 0 0 0 0 0 h0 h0 h0 h0 0 0 0 0 4 1")}) {
        EXPECT_EQ(answer(2003, "0 3" + heroRecord(1) + bad + heroRecord(3)), 1) << bad;
        EXPECT_TRUE(hero(1));
        EXPECT_FALSE(hero(2) || hero(3));
    }
}

TEST_F(Replies, AHeroOfAnUnknownKindIsLoggedByTheRecordsDecoder) {
    const CapturedLog log;
    answer(2003, "0 1" + heroRecord(2, kUnknownKind));
    // The id is logged in hexadecimal: 999 is 3e7.
    EXPECT_THAT(log.text(), testing::ContainsRegex("\\[processHeroInfo\\]\\[[0-9]+\\], error! no find heroRes! 3e7"));
}

TEST_F(Replies, HeroesThatAreUsedUpLeaveThePlayer) {
    // Coins and souls carry over from case to case, because loadPlayer brings back hero 6 but sets
    // neither of them. A reply that names no total therefore expects the value before it: the
    // decomposition keeps 400 and 30, the refining then changes just the souls to 80, and the sale
    // just the coins to 900.
    const std::vector<std::tuple<std::function<int()>, uint32_t, std::string, uint32_t, uint32_t>> cases = {
        {[] { return M::postHeroUpgrade(7, {6}); }, 2006, "0 500" + heroRecord(7), 500, 0},
        {[] { return M::postHeroEvolve(7, {6}); }, 2007, "0 400 30" + heroRecord(7), 400, 30},
        {[] { return M::postHeroDecomp(6); }, 2008, "0 h6  0 0 6", 400, 30},
        {[] { return M::postHeroRefin({6}); }, 2009, "0 80", 400, 80},
        {[] { return M::sellHero({6}); }, 2033, "0 900", 900, 80},
        {[] { return M::testDeleteHeroInfo(6); }, 10002, "0", 900, 80},
    };
    for (const auto& [send, code, fields, coins, souls] : cases) {
        SCOPED_TRACE(code);
        loadPlayer();
        send();
        EXPECT_EQ(answer(code, fields), 0);
        EXPECT_FALSE(hero(6));
        EXPECT_EQ(player().getAllHeroCount(), 5);
        EXPECT_EQ(player().getCoinSum(), coins);
        EXPECT_EQ(player().getSoul(), souls);
    }
    // These six come from the decomposition reply, whose last field is the universal count; the
    // later loads leave it alone.
    EXPECT_EQ(fragments().getUniversalFragCount(), 6u);
}

TEST_F(Replies, ComposingAndRefiningTakeTheFragmentsThatWereSent) {
    const Fragment universal(ResPool::getHeroResCfg()->getUniversalResId(), kQualityBlue, 4);
    // The three counts ahead of the list are universal fragments by quality, so there are 50 blue
    // ones. The list then holds one stack of 30 blue knight fragments.
    answer(2005, "0  0 0 50  1 13001000 2 30");
    player().setCoinSum(5000);
    // The first request takes 16 own and 4 universal fragments, leaving 14 and 46. The second
    // names the universal stack on both sides, yet 4 are taken once and 42 remain. Refining 5 then
    // leaves 14 - 5 = 9 own ones. Nothing is taken until the replies below arrive in the order of
    // sending.
    M::postHeroSynth(Fragment(kKnight, kQualityBlue, 16), universal);
    M::postHeroSynth(universal, universal);
    M::postFragmentRefin({Fragment(kKnight, kQualityBlue, 5)});
    answer(2011, "0" + heroRecord(1));
    answer(2011, "0" + heroRecord(2));
    answer(2010, "0 12");
    // 50 coins for each fragment of the stack as it was: 30 own ones, then 46 universal ones.
    EXPECT_EQ(player().getCoinSum(), 5000u - 1500 - 2300);
    EXPECT_EQ(player().getAllHeroCount(), 2);
    EXPECT_EQ(fragments().getUniversalFragCount(), 42u);
    EXPECT_EQ(fragments().getFragment(0)->getCount(), 9u);
    EXPECT_EQ(player().getSoul(), 12u);
}

TEST_F(Replies, ANewCaptainTakesTheOldOnesPlaceUnlessHeIsInTheSquad) {
    // Hero 7 is captain at each start. Choosing 9, who is in the squad, just reorders it; choosing
    // 5 from the bench sends 7 to the bench; choosing 6, who is in neither list, leaves 7 in
    // neither. The captain must stand first, and the order of the others is left open.
    const std::vector<std::tuple<uint32_t, Ids, Ids>> cases = {
        {9, {9, 7, 3}, {4, 5}}, {5, {5, 3, 9}, {4, 7}}, {6, {6, 3, 9}, {4, 5}}};
    for (const auto& [captain, squad, bench] : cases) {
        loadPlayer();
        M::postCaptain(captain);
        answer(2029, "0");
        EXPECT_EQ(player().getMasterHeroId(0), captain);
        EXPECT_THAT(player().getMasterHeroList(), testing::UnorderedElementsAreArray(squad));
        EXPECT_THAT(player().getSlaveHeroList(), testing::UnorderedElementsAreArray(bench));
    }
    // Whole lists replace the old ones, the squad in the order sent, and an empty list clears the
    // bench.
    M::postMasterList({6, 4});
    M::postSlaveList({});
    answer(2018, "0");
    answer(2019, "0");
    EXPECT_EQ(player().getMasterHeroList(), (Ids{6, 4}));
    EXPECT_EQ(player().getSlaveHeroCount(), 0);
}

TEST_F(Replies, EquipmentMovesFromItsOldWearerAndUnknownPiecesArePassedOver) {
    loadPlayer();
    // Piece 21 is sent in the second place but is clothing, so it must land in the clothes slot.
    // Piece 99 does not exist and is skipped without failing the rest.
    M::postEquUpdate(7, {0, 21, 99, 0});
    answer(2017, "0");
    EXPECT_THAT(hero(7)->getEquIds(), ElementsAre(21, 0, 0, 0));
    EXPECT_EQ(hero(3)->getEquId(kEquClothes), 0u);
    EXPECT_EQ(player().getEquHeroId(21), 7u);

    M::postEquUnload(7, 0, 21);
    answer(2020, "0");
    EXPECT_EQ(hero(7)->getEquId(kEquClothes), 0u);
    EXPECT_EQ(player().getEquHeroId(21), 0u);

    // Two equal requests are sent because each reply uses one up. The first reply holds a piece of
    // an unknown kind and fails, so the material, piece 22, must survive it; the second succeeds
    // and consumes 22.
    M::postEquStrong(21, {22});
    M::postEquStrong(21, {22});
    EXPECT_EQ(answer(2012, "0 70" + pieceRecord(21, kUnknownKind)), 1);
    EXPECT_TRUE(player().ownsEqu(22));
    EXPECT_EQ(answer(2012, "0 60" + pieceRecord(21)), 0);
    EXPECT_FALSE(player().ownsEqu(22));
    EXPECT_EQ(player().getCoinSum(), 60u);
    EXPECT_EQ(piece(21)->getLv(), 4);
    EXPECT_EQ(piece(21)->getProValue(kHeroBeHealed), 9u);

    M::postEquSynth(kClothes, 1);
    EXPECT_EQ(answer(2032, "0" + pieceRecord(23, kUnknownKind)), 1);
}

TEST_F(Replies, NewPiecesJoinTheBagAndReRolledOnesReplaceTheirOldSelves) {
    loadPlayer();
    const uint32_t needed = ResPool::getEquPool()->getRes(kClothes)->getSynthCount();
    // Two fragments more than one piece needs, so exactly 2 must be left after the synthesis.
    answer(2031, "0 1  17001000 1 " + std::to_string(needed + 2));
    M::postEquSynth(kClothes, 1);
    answer(2032, "0" + pieceRecord(23));
    answer(10003, "0" + pieceRecord(24));
    M::testDeleteEquInfo(22);
    answer(10004, "0");
    EXPECT_EQ(EquFragPool::getFragPool()->getFragment(0)->getCount(), 2u);
    EXPECT_TRUE(player().ownsEqu(23) && piece(23) && player().ownsEqu(24) && piece(24));
    EXPECT_FALSE(player().ownsEqu(22) || piece(22));

    // After the stones left, the record gives kind, id, aptitude, base value, experience, level
    // and ten properties. Piece 21 takes all the new values but must stay on hero 3, whom the
    // reply does not mention.
    answer(2013, "0 17  17001000 h21 4 130 6 8  0 55 0 0 0 0 0 0 0 0");
    const Equipment& rolled = *piece(21);
    EXPECT_THAT((std::vector<int64_t>{player().getBaptizeStone(), rolled.getAptitude(), rolled.getBaseValue(),
                                      rolled.getExp(), rolled.getLv(), rolled.getProValue(kHeroAtk)}),
                ElementsAre(17, 4, 130, 6, 8, 55));
    EXPECT_EQ(player().getEquHeroId(21), 3u);

    // As with heroes, a piece of an unknown kind ends the list: 30 is kept and 32 is not read.
    EXPECT_EQ(answer(2004, "0 3" + pieceRecord(30) + pieceRecord(31, kUnknownKind) + pieceRecord(32)), 1);
    EXPECT_TRUE(piece(30) && !piece(32));
}

TEST_F(Replies, SmallRepliesSetWhatTheyName) {
    loadPlayer();
    M::postPickName("picked");
    answer(3003, "0");
    answer(2030, "0 9");
    answer(10001, "0" + heroRecord(8));
    // The same key comes twice and the first value stands, so 60 maps to 1 and not to 5.
    answer(2052, "0 2  60 1  60 5");
    // The hero is protected locally first; otherwise the check below would pass without the reply
    // doing anything.
    hero(4)->protect();
    M::postHeroProtect(4, false);
    answer(2034, "0");
    EXPECT_EQ(player().getName(), "picked");
    EXPECT_EQ(player().getCaptain(), 9u);
    EXPECT_EQ(player().getAllHeroCount(), 7);
    EXPECT_EQ(WelfareInformation::getInstance()->getRechargeInfor().at(60), 1u);
    EXPECT_FALSE(hero(4)->isProtected());
    EXPECT_EQ(dataOf<uint32_t>(3000, "0 1"), 1u);
    // The copy in dataOf starts at zero, so a refusal gives 0 even though the reply carries a 1.
    EXPECT_EQ(dataOf<uint32_t>(3000, "7 1"), 0u);
}

TEST_F(Replies, WeaponsAndSkillsTakeTheirNewLevelsOnlyWithinRange) {
    loadPlayer();
    // The weapon starts at level 1 from the hero record and ends at 4, and the screens are handed
    // 3.
    M::postSancUpgrade(7, 3);
    EXPECT_EQ(dataOf<uint32_t>(2014, "0 h7 4 800"), 3u);
    answer(2015, "0 h7 1 20 700");
    answer(2016, "0 h7 1 3 2 5 600");
    // The limits are tried one at a time: skill slot 4, skill level 5 and scroll kind 5. These
    // replies, like the bad period 4 below, end in a coin total of 0, so the 600 expected at the
    // end shows that a failed reply leaves the coins alone.
    for (const char* bad : {"0 h7 4 0 0 0 0", "0 h7 1 5 0 0 0", "0 h7 1 0 5 0 0"}) EXPECT_EQ(answer(2016, bad), 1);
    EXPECT_EQ(answer(2015, "0 h7 4 0 0"), 1);
    EXPECT_THAT((Ids{hero(7)->getSanctity()->getLv(), hero(7)->getSanctity()->getPeriod(), player().getEvolveStone(),
                     hero(7)->getSkill(kSkillSlot2)->getLevel(), player().getScroll(kSkillLv3), player().getCoinSum()}),
                ElementsAre(4, 1, 20, 3, 5, 600));
}

// Each list is loaded twice with the same content, and counts, stacks and rows must be those of a
// single load. A handler that adds to its list without clearing or matching what is there would
// show up here.
TEST_F(Replies, LoadingTwiceDoublesNothing) {
    for (int load = 0; load < 2; ++load) {
        answer(2021, "0 3  41000001 500  41000015 2  42000001 0");
        answer(2005, "0  0 0 50  1 13001000 2 30");
        answer(2031, "0 1  17001000 1 4");
        answer(2025, "0 1  53000001 1");
        answer(5001, "0 2" + row(5, 30) + row(6, 10) + "1" + row(8, 0));
        // Id 5 is listed twice within one reply and must count once.
        answer(5004, "0 2 5 5");
        answer(5014, "0 1" + row(9, 0));
        answer(5017, "0 1  59000001 0 0");
        answer(6001, "0 1  1 5 'n 9 600 100 60");
        answer(6002, "0 1  1 't 'c 'time 100 60 0 0");
        answer(6021, "0 56000001 18 3 1  2 1 0");
        answer(6024, "0 2 2 1");
    }
    EXPECT_EQ(player().getCoinSum(), 500u);
    // Of the three props sent, 41000015 alone is counted: coins are a counter outside the bag, and
    // a stack of zero is not listed.
    EXPECT_EQ(player().getPropsCount(), 1);
    EXPECT_EQ(fragments().getFragment(0)->getCount(), 30u);
    EXPECT_EQ(EquFragPool::getFragPool()->getFragment(0)->getCount(), 4u);
    EXPECT_EQ(MallPool::getMallPool()->getMallInfo(53000001)->getCount(), 1);
    // Friend 6 comes first because his login minute, 10, is below the 30 of friend 5.
    EXPECT_EQ(rowsOf(kFriendTypeFriend), (Ids{6, 5}));
    EXPECT_EQ(rowsOf(kFriendTypeStranger), Ids{9});
    EXPECT_EQ(FriendManage::getManage()->getFriendIdCount(), 1);
    EXPECT_EQ(FriendAwardManage::getManage()->getCount(), 1);
    EXPECT_EQ(StrengthMailManage::getManage()->getMailCount(), 1);
    EXPECT_EQ(SystemMailManage::getManage()->getMailCount(), 1);
    EXPECT_EQ(WelfareInformation::getInstance()->getCumuFlags(), (Ids{1, 0}));
    EXPECT_EQ(WelfareInformation::getInstance()->getPresentFlags(), (Ids{2, 1}));
}

// A reply that went with the link may have used up heroes, pieces, fragments or props: the next load's lists say so.
TEST_F(Replies, ALaterLoadDropsWhatTheServerNoLongerLists) {
    loadPlayer();
    // The monster stands for a hero that is in the pool without being the server's to list, so a
    // reload must spare him. The reference held here keeps the object alive for the pointer
    // comparison below.
    const auto monster = stage::makeRef<Hero>();
    monster->setItemId(HeroIdCfg::kHeroIdMonster * HeroIdCfg::kRangeSize + 1);
    HeroPool::getHeroPool()->addHero(monster.get());
    answer(2005, "0  0 0 50  2 13001000 2 30  13002000 1 4");
    answer(2021, "0 2  41000001 500  41000015 2");

    // The second load leaves out hero 6, piece 22, the second fragment stack and prop 41000015;
    // each of them has to go.
    answer(2000, "0  5 h7 h3 h9 h4 h5  h7  3 h7 h3 h9  2 h4 h5  1 h21 h3");
    std::string heroes = "0 5";
    for (const uint32_t id : {7, 3, 9, 4, 5}) heroes += heroRecord(id);
    answer(2003, heroes);
    answer(2004, "0 1" + pieceRecord(21));
    answer(2005, "0  0 0 50  1 13001000 2 30");
    answer(2021, "0 1  41000001 500");

    EXPECT_FALSE(hero(6));
    EXPECT_FALSE(piece(22));
    EXPECT_TRUE(hero(7) && hero(5) && piece(21));
    EXPECT_EQ(hero(monster->getItemId()), monster.get());
    // The five listed heroes and the monster.
    EXPECT_EQ(HeroPool::getHeroPool()->getHeroCount(), 6);
    EXPECT_EQ(EquPool::getEquPool()->getEquCount(), 1);
    EXPECT_EQ(fragments().getFragmentCount(), 1);
    EXPECT_EQ(countOf(41000015), 0);
    EXPECT_EQ(player().getPropsCount(), 0);
}

TEST_F(Replies, StaminaCostsFullPriceAfterTwoPurchasesOfTheDayAndIsAnnouncedAheadOfItsPurchase) {
    const MallRes* goods = ResPool::getMallResPool()->getRes(53000001);
    // The last number is how often the goods were bought: 1 still gives the reduced price, 2 the
    // full one, and 0 the reduced one again.
    answer(2025, "0 1  53000001 1");
    EXPECT_LT(goods->getCurPrice(), goods->getOrigiPrice());
    answer(2025, "0 1  53000001 2");
    EXPECT_EQ(goods->getCurPrice(), goods->getOrigiPrice());
    answer(2025, "0 1  53000001 0");
    EXPECT_LT(goods->getCurPrice(), goods->getOrigiPrice()) << "a new day's list";

    m_notices.clear();
    // The two purchases are answered in order. The first, of stamina, sends notice 120261 ahead of
    // its own 2026, and the second sends 2026 alone, which makes three notices. They were cleared
    // above so that those of the price lists do not count.
    M::buyProps(53000001, 0, 1);
    M::buyProps(53000000, 0, 1);
    answer(2026, "0 0");
    EXPECT_EQ(dataOf<NewItemIdList>(2026, "0 2 h4 h5"), (NewItemIdList{4, 5}));
    EXPECT_THAT(m_notices, ElementsAre(Notice(120261, 0), Notice(2026, 0), Notice(2026, 0)));
    EXPECT_EQ(dataOf<uint32_t>(2023, "0 77"), 77u);
    EXPECT_EQ(dataOf<uint32_t>(2024, "0 55 9"), 55u);
    EXPECT_EQ(player().getDiamondSum(), 9u);
}

TEST_F(Replies, GainedItemsAreStoredAndEqualOnesShowOnce) {
    const HeroRes* knight = ResPool::getHeroPool()->getRes(kKnight);
    const GifBagRes* bag = ResPool::getGifBagResPool()->getRes(42000001);
    const auto shown =
        dataOf<GainedItemMap>(2022, "0 2" + heroRecord(1) + heroRecord(2) +
                                        "3  13001000 2 2  13001000 2 3  999 2 1  0  2  42000001 1  41000001 300");
    // The two equal heroes share one entry, the fragment stacks of 2 and 3 differ in their text
    // and make two, and the bag and the coins add one each: 1 + 2 + 2 = 5. Kind 999 is unknown and
    // adds none.
    EXPECT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown.at({{knight->getIconName(1), knight->getName()}}), kGainedHero);
    EXPECT_EQ(shown.at({{knight->getIconName(2), knight->getName() + "*3"}}), kGainedFragment);
    EXPECT_EQ(shown.at({{bag->getImage(), bag->getName()}}), kGainedProps);
    // Sharing an entry affects the display alone; both heroes are stored.
    EXPECT_EQ(player().getAllHeroCount(), 2);
    EXPECT_EQ(player().getCoinSum(), 300u);
    EXPECT_EQ(player().getPropsCount(), 1) << "coins are not listed in the bag";

    const auto won = dataOf<RotaryItemMap>(6027, "0 0  1 13001000 2 4  0 0 0");
    EXPECT_EQ(won, (RotaryItemMap{{knight->getName() + "碎片", 4}}));
    EXPECT_EQ(dataOf<NewItemIdLists>(6023, "0 1 h4  2 h5 h6"), (NewItemIdLists{{{4}, {5, 6}}}));
    EXPECT_EQ(dataOf<NewItemIdLists>(6025, "0 0 0"), (NewItemIdLists{{NewItemIdList{}, NewItemIdList{}}}));
    EXPECT_EQ(dataOf<NewItemIdList>(6022, "0 2 h9 h8"), (NewItemIdList{9, 8}));
    EXPECT_EQ(dataOf<GainedItemMap>(2036, "0 0 0 1" + pieceRecord(5) + "0").begin()->second, kGainedEquipment);
}

TEST_F(Replies, TheWheelStoresEveryKindOfPrizeAndKeepsTheFirstAmountOfAName) {
    // Prop 41000015 is won as 2 and then as 3. The map has one entry a name and keeps the first
    // amount, 2, while the player's count must reach 5. The bag 42000001 is stored but is not
    // expected in the map. Universal fragments go by their own name, without the suffix that other
    // fragments get.
    const auto won = dataOf<RotaryItemMap>(6027, "0 1" + heroRecord(1) + "1 13999000 4 5  1" + pieceRecord(2) +
                                                     "3  41000015 2  41000015 3  42000001 1   1 17001000 1 4");
    const std::string clothes = ResPool::getEquPool()->getRes(kClothes)->getName();
    EXPECT_EQ(won, (RotaryItemMap{{ResPool::getHeroPool()->getRes(kKnight)->getName(), 1},
                                  {ResPool::getHeroPool()->getRes(13999000)->getName(), 5},
                                  {clothes, 1},
                                  {ResPool::getConsumeResPool()->getRes(41000015)->getName(), 2},
                                  {clothes + "碎片", 4}}));
    EXPECT_TRUE(hero(1) && player().ownsEqu(2) && player().findProps(41000015));
    EXPECT_THAT((std::vector{countOf(41000015), countOf(42000001)}), ElementsAre(5, 1));
    EXPECT_EQ(fragments().getUniversalFragCount(), 5u);
    EXPECT_EQ(EquFragPool::getFragPool()->getFragment(0)->getCount(), 4u);
}

TEST_F(Replies, ASummonListsEachFragmentUnitButNoUniversalOne) {
    M::altarSummon(1, 10, 1);
    const auto summoned =
        dataOf<SummonResultMap>(2028, "0 1" + heroRecord(8) + "2  13001000 2 2  13999000 4 5  1" + pieceRecord(3));
    // The entries are a hero or piece by its id and a fragment by its kind. Two knight fragments
    // make two equal entries, so the container has to allow repeated keys. The five universal
    // fragments are stored but make no entry.
    EXPECT_EQ(summoned, (SummonResultMap{{3, 2}, {8, 0}, {kKnight, 12}, {kKnight, 12}}));
    EXPECT_EQ(fragments().getUniversalFragCount(), 5u);
    EXPECT_THAT(m_notices, ElementsAre(Notice(120282, 0), Notice(2028, 0)));
    // With one entry a fragment, a count of 4294967295 would fill the memory; the list must stop
    // at 100 entries or fewer.
    EXPECT_LE(dataOf<SummonResultMap>(2028, "0 0  1 13001000 2 4294967295").size(), 100u);

    const auto timers = dataOf<CallRefrerInfo>(2027, "0 1 2 3 4 5");
    EXPECT_THAT((Ids{timers.getLastRareTime(), timers.getRareFreeCall(), timers.getLastPrayTime(),
                     timers.getPrayFreeCall(), timers.getMustDropFive()}),
                ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(Replies, AWonBattleGrantsItsDropsAndThenSetsTheTotals) {
    answer(4011, "0 88");
    EXPECT_EQ(StatusManage::getStatusManage()->getBattleStatus()->getBattleId(), 88u);
    // Unlike in a list of heroes, an unknown kind among the drops is passed over and the rest is
    // still read, as is the unknown prop 999. The last list holds totals, which replace the
    // counters after the drops have been added.
    answer(4012, "0" + kStatus + "2" + heroRecord(1, kUnknownKind) + heroRecord(2) + "0  1" + pieceRecord(3) +
                     "4  41000015 2  42000001 1  41000002 7  999 1   1 17001000 1 4   1 41000001 1234");
    EXPECT_TRUE(hero(2) && player().ownsEqu(3));
    EXPECT_TRUE(player().findProps(41000015) && player().findProps(42000001));
    EXPECT_EQ(player().getPropsCount(), 2);
    EXPECT_THAT((std::vector{countOf(41000015), countOf(42000001), countOf(kPropsDiamond), countOf(kPropsCoin)}),
                ElementsAre(2, 1, 7, 1234));
    EXPECT_EQ(EquFragPool::getFragPool()->getFragmentCount(), 1);

    // Six coins are dropped and no coin total is sent, so 1234 + 6 = 1240. Diamonds come as a
    // total, so the old 7 becomes 30 and not 37.
    answer(4017, "0" + kStatus + "0 0 0  1 41000001 6  0   1 41000002 30");
    EXPECT_THAT((std::vector{countOf(kPropsCoin), countOf(kPropsDiamond)}), ElementsAre(1240, 30));
}

TEST_F(Replies, StoriesAndFormationsKeepTheirState) {
    StatusManage& status = *StatusManage::getStatusManage();
    loadPlayer();
    // The stars of a story are the sum over its sections, here 3 + 1 = 4.
    answer(4013, "0 1  30001000 2  29001001 3  29001002 1");
    answer(4014, "0 1  30101000 1  29101001 2 5");
    answer(4015, "0 2  30201000 1 90 1  29201001 3 2   30202000 2 45 0");
    EXPECT_EQ(status.getNormalStoryStatus(30001000)->getPassStar(), 4u);
    EXPECT_EQ(status.getExpertSectionStatus(29101001)->getRemainTimes(), 5u);
    EXPECT_EQ(status.getActivitySectionStatus(29201001)->getRemainTimes(), 2u);
    EXPECT_EQ(status.getActivityStoryStatus(30201000)->getRemainTime(), 90u);
    EXPECT_FALSE(status.getActivityStoryStatus(30202000)->getOpenStatus());

    LineupStatus& lineups = *status.getLineupStatus();
    Ids team;
    Ids bench;
    // Five squad places and three bench places follow the formation, with 0 for an empty one.
    // getOwnHeroList leaves the gaps out, so 9 0 7 3 0 is read back as 9, 7, 3. The unknown
    // formation 999 at the end is skipped.
    answer(4018, "0 33006000  9 0 7 3 0  5 4 0  2  33002000 1 2  999 1 1");
    lineups.getOwnHeroList(team, bench);
    EXPECT_EQ(team, (Ids{9, 7, 3}));
    M::postLineup(33006000, {3, 0, 9, 7}, {4, 5});
    answer(4010, "0");
    lineups.getOwnHeroList(team, bench);
    EXPECT_EQ(team, (Ids{3, 9, 7}));
    EXPECT_THAT(bench, UnorderedElementsAre(4, 5));
    Ids rearranged{7, 3, 9};
    // The new arrangement is put in place before the server has answered, as its refusal must
    // bring back the last one it accepted.
    lineups.setFightStatus(33006000, rearranged, bench);
    M::postLineup(33006000, rearranged, bench);
    answer(4010, "62");
    lineups.getOwnHeroList(team, bench);
    EXPECT_EQ(team, (Ids{3, 9, 7})) << "a refused arrangement does not stand";

    M::postLineupUpgrade(33002000);
    // The formation's new level, the books left and the coins; the learning reply below has just
    // books and coins, since the request names the formation.
    answer(4019, "0 3 6 500");
    M::postLineupLearn(33003000);
    answer(4020, "0 1 400");
    EXPECT_TRUE(lineups.getLineup(2)->getIsLearn());
    EXPECT_THAT((Ids{lineups.getLineup(1)->getLevel(), player().getLineupBook(1), player().getLineupBook(2),
                     player().getCoinSum()}),
                ElementsAre(3, 6, 1, 400));
}

TEST_F(Replies, MailIsReadClaimedAndPushedWithoutAnError) {
    answer(2021, "0 1  41000029 5");
    // A pushed mail has no result in front: the 1 is the mail's id. Read as a result, it would
    // look like an error.
    EXPECT_EQ(answer(6008, "1 5 'n 9 600 100 60"), 0);
    EXPECT_EQ(answer(6007, "2 't 'c 'time 100 60 45000001 0"), 0);
    // Using the mail adds its 600 stamina, spends one of the five strength mail counters and
    // removes the mail from the list.
    M::usedStrengthMail(1);
    answer(6003, "0");
    EXPECT_EQ(countOf(kPropsStrength), 600);
    EXPECT_EQ(countOf(kPropsStrengthMail), 4);
    EXPECT_EQ(StrengthMailManage::getManage()->getMailCount(), 0);

    // The mail object stays the same from unread through read, status 1, to claimed, status 2, and
    // the pointer is not used after the deletion.
    const SystemMail* mail = SystemMailManage::getManage()->getMailById(2);
    M::readSystemMail(2);
    answer(6005, "0");
    EXPECT_EQ(mail->getStatus(), 1u);
    M::usedSystemMail(2);
    answer(6004, "0  0 0 0  1 41000001 50  0");
    EXPECT_EQ(mail->getStatus(), 2u);
    EXPECT_EQ(player().getCoinSum(), 50u);
    M::deleteSystemMail(2);
    answer(6006, "0");
    EXPECT_EQ(SystemMailManage::getManage()->getMailCount(), 0);

    answer(6056, "2  1 'a  2 'b");
    EXPECT_EQ(NoticeManage::getManage()->getNoticeCount(NoticeManage::kNoticeAction), 2);
}

TEST_F(Replies, FriendsMoveBetweenTheLists) {
    answer(2021, "0 1  41000028 10");
    // The friends come first and then the applicants, each list behind its own count.
    answer(5001, "0 2" + row(5, 10) + row(6, 30) + "2" + row(7, 20) + row(8, 0));
    M::postAcceptFriend(7);
    answer(5009, "0");
    M::postRejectFriend(8);
    answer(5010, "0");
    // Friend 7 is placed by his login minute: 10, 20, 30.
    EXPECT_EQ(rowsOf(kFriendTypeFriend), (Ids{5, 7, 6}));
    // Player 99 is not a friend, yet he counts among the three sent: the screens are handed 3 and
    // the counter drops from 10 to 7.
    M::postSendStrength({5, 6, 99});
    EXPECT_EQ(dataOf<uint32_t>(5013, "0"), 3u);
    EXPECT_EQ(countOf(kPropsSendStrength), 7);
    // A friend the player deletes turns up among the strangers, as 5 does below. Friend 6, who is
    // dropped by the push 5011, ends in none of the three lists.
    M::postDeleteFriend(5);
    answer(5003, "0");
    answer(5011, "6");
    answer(5012, row(10, 0));
    answer(5015, row(11, 0));
    answer(5021, "7 0");
    EXPECT_EQ(dataOf<uint32_t>(5016, "0" + row(12, 0)), 12u);
    EXPECT_EQ(rowsOf(kFriendTypeFriend), (Ids{11, 7}));
    EXPECT_EQ(rowsOf(kFriendTypeApply), Ids{10});
    EXPECT_EQ(rowsOf(kFriendTypeStranger), Ids{5});
    EXPECT_EQ(FriendListManage::getManage()->getFriendById(7)->getLoginMinute(), 0u);
}

TEST_F(Replies, AnotherPlayersHeroNeverTouchesThePlayersOwnItems) {
    loadPlayer();
    // The hero and pieces carry the ids of the player's own hero 7 and pieces 21 and 22, so
    // storing them under those ids would overwrite his.
    const std::string wearingOwnIds = " 13001000 h7 1 0 3 0 0 0 0 0  h21 h22 h22 h22  0 0 0 0 0 1 ";
    answer(5006, "0 2  4 9 'bad" + heroRecord(1, kUnknownKind) + "1" + pieceRecord(1) + "5 9 'good" + wearingOwnIds +
                     "2" + pieceRecord(21) + pieceRecord(22));
    ASSERT_EQ(FriendManage::getManage()->getStrangerCount(), 1);
    const Friend* assist = FriendManage::getManage()->getStranger(0);
    // The piece worn as 21 gets a temporary id, from kFirstTempEquId up, and the other three slots
    // end empty. The first player of the reply has a hero of an unknown kind and is left out, but
    // his piece must still be read past to reach the second.
    EXPECT_THAT(assist->getHero()->getEquIds(), ElementsAre(testing::Ge(EquPool::kFirstTempEquId), 0, 0, 0));
    // Removing the stranger must also take his hero and temporary piece out of the pools, which
    // leaves the 2 pieces and 6 heroes of loadPlayer.
    FriendManage::removeFriendData(assist);
    EXPECT_EQ(EquPool::getEquPool()->getEquCount(), 2);
    EXPECT_EQ(HeroPool::getHeroPool()->getHeroCount(), 6);

    answer(5019, "0 1  5 'union 1 2 3 'sign 4000  1" + wearingOwnIds + "0");
    const FriendInfo* card = FriendInfoPool::getPool()->getFriendInfo(5);
    EXPECT_EQ(card->getFightPower(), 4000u);
    EXPECT_NE(card->getMasterHero(0), hero(7));
    EXPECT_EQ(player().getIsInvited(), 1u);

    answer(5002, "0  5 'guild 1 2 3 'motto 4100  0  1" + wearingOwnIds);
    card = FriendInfoPool::getPool()->getFriendInfo(5);
    EXPECT_EQ(card->getUnionName() + card->getSign(), "guildmotto");
    EXPECT_THAT((Ids{card->getUnionOffical(), card->getOffical(), card->getPrestige(), card->getFightPower()}),
                ElementsAre(1, 2, 3, 4100));
    // No pieces are sent with this hero, so the ids in his slots match nothing and must not fall
    // back on the player's own 21 and 22.
    EXPECT_THAT(card->getSlaveHero(0)->getEquIds(), testing::Each(0u));

    // One row a player, as the later answer has him; a new friend's push is no row until the lists are gathered again.
    answer(5005, "0 2  6 9 'a" + wearingOwnIds + "0  6 9 'a" + wearingOwnIds + "0");
    const int heroes = HeroPool::getHeroPool()->getHeroCount();
    answer(5007, "0 2  6 9 'a" + wearingOwnIds + "0  8 12 'b" + wearingOwnIds + "0");
    EXPECT_EQ(FriendManage::getManage()->getFriendCount(), 1);
    EXPECT_EQ(HeroPool::getHeroPool()->getHeroCount(), heroes);
    // Player 6 now comes as a stranger, so he must leave the friends. His old hero goes as the new
    // one arrives, which keeps the hero count the same.
    answer(5006, "0 1  6 9 'c" + wearingOwnIds + "0");
    EXPECT_EQ(FriendManage::getManage()->getFriendCount(), 0);
    EXPECT_EQ(FriendManage::getManage()->getStrangerById(6)->getName(), "c");
    EXPECT_EQ(HeroPool::getHeroPool()->getHeroCount(), heroes);
    EXPECT_FALSE(FriendManage::getManage()->getInitData());
}

// Whatever may change whom the server lends leaves the assist lists to be gathered again: a friendship or a start
// refused changes nothing, and a gathering's 5005 and 5006 leave them as gathered only when answered.
TEST_F(Replies, WhatMayChangeTheAssistsLeavesTheirListsUngathered) {
    loadPlayer();
    FriendManage& lists = *FriendManage::getManage();
    const struct {
        uint32_t code;
        std::string body;
        bool ungathers;
    } replies[] = {
        {5011, "7", true},    {5015, row(7, 0), true}, {5007, "0 1  5 1 'x" + heroRecord(1) + "0", true},
        {5003, "0", true},    {5003, "45", false},     {5009, "0", true},
        {5009, "61", false},  {4011, "0 1", true},     {4011, "40", false},
        {5004, "0 0", true},  {5004, "1", true},       {5005, "1", true},
        {5005, "0 0", false}, {5006, "1", true},       {5006, "0 0", false},
        {5013, "0", false},
    };
    for (const auto& [code, body, ungathers] : replies) {
        // Each case starts again from lists marked as gathered. Without this, the first reply that
        // clears the mark would make the later ones look as if they had cleared it too.
        lists.beginGathering();
        lists.setInitData(true);
        ASSERT_TRUE(lists.getInitData());
        answer(code, body);
        EXPECT_EQ(lists.getInitData(), !ungathers) << code << " " << body;
    }
}

TEST_F(Replies, MissionsAndInvitationRewardsAreUpdatedAndClaimed) {
    MissionManage& missions = *MissionManage::getManage();
    // The task is listed twice and must end as one row; the daily count below checks it.
    answer(6051, "0 2  51000001 0 0  51000001 1 1");
    answer(6052, "0 1  51003001 0 0");
    EXPECT_EQ(missions.getMissionCount(MissionRes::kMissionNormal), 1) << "whatever type its record names";
    answer(6053, "0 2  51003001 10 0  999 0 0");
    // An answer to no claim: it raises the chest's progress and sets its status to 1, ready for
    // the claim that follows.
    answer(6055, "0 51003001 40 1");
    EXPECT_EQ(missions.getMissionCount(MissionRes::kMissionDaily), 1);
    EXPECT_EQ(missions.getMissionById(MissionRes::kMissionActivityChest, 51003001)->getStatus(), 1u);
    M::postMissionObtain(MissionRes::kMissionActivityChest, 51003001);
    EXPECT_EQ(dataOf<uint32_t>(6054, "0" + kNoDrops), 3u);
    // A claimed chest stays in its list with status 2, whereas a claimed invitation award, further
    // down, leaves its list.
    EXPECT_EQ(missions.getMissionById(MissionRes::kMissionActivityChest, 51003001)->getStatus(), 2u);

    // Listed again, a list holds only what it names: a claimed task may have left it.
    answer(6051, "0 0");
    answer(6052, "0 0");
    answer(6053, "0 0");
    for (const auto type : {MissionRes::kMissionDaily, MissionRes::kMissionNormal, MissionRes::kMissionActivityChest}) {
        EXPECT_EQ(missions.getMissionCount(type), 0) << type;
    }

    m_notices.clear();
    // This push has no result, so its first field is the award's id. The notice must carry 0, not
    // 59000001.
    answer(5018, "59000001 0 0");
    answer(5018, "59000001 1 1");
    EXPECT_EQ(m_notices.back(), Notice(5018, 0)) << "pushed progress is not the answer to a claim";
    EXPECT_EQ(FriendAwardManage::getManage()->getItem(59000001)->getStatus(), 1u);
    M::postFriendAwardObtain(59000001);
    answer(5020, "0" + kNoDrops);
    EXPECT_EQ(FriendAwardManage::getManage()->getCount(), 0);

    // The items of the wheel come behind their count, then the login day, today's and tomorrow's
    // free turns, the seconds to the next free one and the item index.
    answer(6026, "0 2 58 59  1 2 3 4 5");
    const WelfareInformation& wheel = *WelfareInformation::getInstance();
    EXPECT_THAT((Ids{wheel.getItemResIds().back(), wheel.getLoginDay(), wheel.getFreeCount(), wheel.getTomFreeCount(),
                     wheel.getFreeSec(), wheel.getItemIndex()}),
                ElementsAre(59, 1, 2, 3, 4, 5));
}

}  // namespace
