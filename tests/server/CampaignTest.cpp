#include <set>

#include "config/player/PlayerLevelRes.h"
#include "config/story/SectionRes.h"
#include "config/story/StoryRes.h"
#include "config/story/StoryResCfg.h"
#include "server/rules/Calendar.h"
#include "tests/server/RunSql.h"
#include "tests/server/ServerFixture.h"

namespace {

constexpr uint32_t kStory = 30001000;
constexpr uint32_t kSection = 29001001;
constexpr uint32_t kExpertStory = 30101000;
constexpr uint32_t kExpertSection = 29101001;
constexpr uint32_t kFriend = 100002;  // friend1

Reply begin(TestClient& client, uint32_t story, uint32_t section, uint32_t assist = 0) {
    return client.ask(4011, Body().u32(0).u32(story).u32(section).u32(assist));
}

Reply win(TestClient& client, uint32_t story, uint32_t section, std::vector<uint32_t> drops = {}, uint32_t assist = 0) {
    const Reply begun = begin(client, story, section, assist);
    if (begun.result != 0) return begun;
    Body body;
    body.u32(begun.words().at(0)).u32(1).u32(3).list(drops, [&](uint32_t drop) { body.u32(drop).u32(1); });
    return client.ask(4012, body);
}

void winStory(TestClient& client, uint32_t story) {
    for (uint32_t section : ResPool::getStoryResPool()->getRes(story)->getSectionList()) {
        EXPECT_EQ(win(client, story, section).result, 0u) << section;
    }
}

Reply sweep(TestClient& client, uint32_t story, uint32_t section, uint32_t runs) {
    return client.ask(4017, Body().u32(0).u32(story).u32(section).u32(runs).u32(0));
}

// Pairs of a drop's id and amount, as the device reports them.
using Drops = std::vector<std::pair<uint32_t, uint32_t>>;

Body& withDrops(Body& body, const Drops& drops) {
    return body.list(drops, [&](const auto& drop) { body.u32(drop.first).u32(drop.second); });
}

Reply end(TestClient& client, uint32_t battle, const Drops& drops) {
    Body body;
    return client.ask(4012, withDrops(body.u32(battle).u32(1).u32(3), drops));
}

Reply sweep(TestClient& client, uint32_t section, uint32_t runs, const Drops& drops) {
    Body body;
    return client.ask(4017, withDrops(body.u32(0).u32(kStory).u32(section).u32(runs), drops));
}

Drops times(size_t count, std::pair<uint32_t, uint32_t> drop) {
    return Drops(count, drop);
}

// One drop for each of the four enemies of the first section, the most that they can leave.
const Drops kFullReport = {{35994001, 1}, {37001000, 1}, {37001000, 1}, {35004001, 1}};

// Reports that the first section cannot have yielded.
const Drops kForgedReports[] = {
    {{39020200, 1000000}},
    times(50, {35001003, 1}),
    {{35011001, 1}},          // of the second section
    times(2, {35994001, 1}),  // only one enemy leaves that
    {{35994001, 2}},
    {{35994001, 1}, {37001000, 1}, {37001000, 1}, {35004001, 1}, {39100001, 1}},  // five drops of four enemies
    {{35004001, 1}, {36004002, 1}, {38005002, 1}, {35991001, 1}},                 // all of the last enemy's table
    {{37001000, 2}},  // two enemies leave one each, but neither leaves two
};

uint32_t firstStrangerOffered(TestClient& client) {
    return client.ask(5006, Body().u32(1)).words().at(1);
}

}  // namespace

using Campaign = ServerFixture;

TEST_F(Campaign, ANewPlayerCanAffordEveryStepOfTheTutorial) {
    control("set ann guide 1");
    TestClient& client = enter("ann");
    EXPECT_EQ(client.ask(2027).words().at(0), 0u);
    EXPECT_EQ(client.ask(2028, Body().u32(0).u32(1).u32(0)).data.size(), 4u + 70 + 4 + 4);
    EXPECT_EQ(client.ask(2018, Body().u16List({1, 2})).result, 0u);
    EXPECT_EQ(client.ask(3009, Body().u32(3)).result, 0u);  // the lineup lesson's praise
    EXPECT_EQ(win(client, kStory, kSection, {35996003, 35001001}).result, 0u);
    EXPECT_EQ(client.ask(2006, Body().u16(1).u16List({})).result, 0u);
    EXPECT_EQ(client.ask(2006, Body().u16(1).u16List({3})).result, 0u);
    EXPECT_EQ(client.ask(2007, Body().u16(1).u16List({4})).result, 0u);
    EXPECT_EQ(client.heroes().at(1).quality, 2u);
}

TEST_F(Campaign, AWinPaysTheSectionAndShowsTheLevelUpInItsReply) {
    const SectionRes& section = *ResPool::getSectionResPool()->getRes(kSection);
    const auto levels = ResPool::getPlayerLevelResPool()->getAll();
    control("set ann exp " + std::to_string(levels[0]->getExp() - 1));
    control("set ann stamina 20");
    TestClient& client = enter("ann");
    const uint32_t coins = client.counter(kPropsCoin);
    const uint32_t points = client.status()[kFriendPoints];

    const auto words = win(client, kStory, kSection, {}, firstStrangerOffered(client)).words();
    EXPECT_EQ(words.at(kLevel), 2u);
    EXPECT_EQ(words.at(kExp), section.getExp() - 1);
    EXPECT_EQ(words.at(kFriendPoints), points + ResPool::getStoryResCfg()->getStrangerPoint());
    const uint32_t stamina = (20 - section.getNeedStrength() + levels[1]->getStrengthAward()) * 300;
    EXPECT_THAT(std::vector(words.begin() + 13, words.end()),
                ElementsAre(0, 0, 0, 0, 0, 4, 41000001, coins + section.getCoin(), 41000003, stamina, 41000004,
                            levels[1]->getHeroBag(), 41000007, levels[1]->getItemBag()));
}

TEST_F(Campaign, ABattleIsPaidOnceAndALostOneCostsNothing) {
    TestClient& client = enter("veteran");
    const uint32_t stamina = client.counter(kPropsStrength);
    const uint32_t lost = begin(client, kStory, kSection).words().at(0);
    const uint32_t won = begin(client, kStory, kSection).words().at(0);
    EXPECT_EQ(client.counter(kPropsStrength), stamina);

    auto end = [&](uint32_t id, uint32_t drop) {
        return client.ask(4012, Body().u32(id).u32(1).u32(1).u32(1).u32(drop).u32(1)).result;
    };
    EXPECT_EQ(end(lost, 35994001), 41u);
    EXPECT_EQ(end(won, 13001000), 41u);
    EXPECT_EQ(end(won, 35994001), 0u);
    EXPECT_EQ(end(won, 35994001), 41u);
    // One star does not replace three.
    EXPECT_EQ(client.ask(4013).words().at(4), 3u);

    control("set veteran stamina 0");
    EXPECT_EQ(begin(client, kStory, kSection).result, 40u);
}

TEST_F(Campaign, StoriesOpenInOrderAndTheExpertOnesStayBehind) {
    control("set ann stamina 5000");
    TestClient& client = enter("ann");
    EXPECT_EQ(begin(client, kStory, kSection + 1).result, 62u);
    EXPECT_EQ(begin(client, kStory + 1000, kSection + 1000).result, 62u);
    EXPECT_EQ(begin(client, kExpertStory, kExpertSection).result, 62u);
    winStory(client, kStory);
    EXPECT_EQ(client.ask(4013).words().at(0), 2u);

    control("set ann level 30");
    winStory(client, kExpertStory);
    EXPECT_EQ(client.ask(4014).words().at(0), 1u);
    winStory(client, kStory + 1000);
    winStory(client, kExpertStory);
    EXPECT_EQ(client.ask(4014).words().at(0), 2u);
}

TEST_F(Campaign, TriesRunOutAndComeBackWhenTheDayTurnsAtFour) {
    const uint32_t tries = ResPool::getStoryResCfg()->getExpertStoryMaxNumber();
    TestClient& client = enter("veteran");
    EXPECT_EQ(sweep(client, kExpertStory, kExpertSection, tries + 1).result, 1u);
    EXPECT_EQ(sweep(client, kExpertStory, kExpertSection, tries - 1).result, 0u);
    EXPECT_EQ(win(client, kExpertStory, kExpertSection).result, 0u);
    EXPECT_EQ(begin(client, kExpertStory, kExpertSection).result, 1u);

    auto isSecondActivityOpen = [&] { return begin(client, 30202000, 29202001).result == 0; };
    const bool wasOpen = isSecondActivityOpen();
    const server::Time turn = kStart + server::Date(kStart).secondsToNextDay;
    EXPECT_EQ(stage::Clock::localTime(turn).tm_hour, 4);
    control("advance " + std::to_string(turn - 1 - kStart));
    EXPECT_EQ(begin(client, kExpertStory, kExpertSection).result, 1u);
    EXPECT_EQ(isSecondActivityOpen(), wasOpen);
    EXPECT_EQ(client.ask(4015).words().at(3), 1u);

    control("advance 1");
    EXPECT_EQ(begin(client, kExpertStory, kExpertSection).result, 0u);
    EXPECT_NE(isSecondActivityOpen(), wasOpen);
    EXPECT_EQ(client.ask(4015).words().at(3), 24u * 60);
}

TEST_F(Campaign, PlayEarnsTheVipLevelThatSweepsNeedAndExtraSweepsCostDiamonds) {
    control("set ann level 10");
    TestClient& client = enter("ann");
    win(client, kStory, kSection);
    EXPECT_EQ(sweep(client, kStory, kSection, 1).result, 62u);
    while (client.status()[kVip] == 0) ASSERT_EQ(win(client, kStory, kSection).result, 0u);

    control("set ann sweeps-used " + std::to_string(client.status()[kSweepsPerDay] - 1));
    const uint32_t diamonds = client.counter(kPropsDiamond);
    const auto words = sweep(client, kStory, kSection, 3).words();
    EXPECT_EQ(words.at(kSweepsLeft), 0u);
    EXPECT_THAT(words, testing::Not(testing::Contains(41000002)));
    EXPECT_EQ(client.counter(kPropsDiamond), diamonds - 2 * ResPool::getStoryResCfg()->getSweepDiamondNum());
}

TEST_F(Campaign, TasksArePushedClaimedOnceAndRenewedDaily) {
    constexpr uint32_t kTenBattles = 51000002;
    constexpr uint32_t kFirstChest = 51003001;
    control("set veteran activity-points 39");
    TestClient& client = enter("veteran");
    sweep(client, kStory, kSection, 9);
    EXPECT_EQ(client.ask(6054, Body().u32(kTenBattles)).result, 56u);
    win(client, kStory, kSection);
    EXPECT_THAT(client.takePushes(6055), testing::Contains(Body().u32(0).u32(kTenBattles).u32(10).u32(1).bytes()));

    EXPECT_EQ(client.ask(6054, Body().u32(kTenBattles)).result, 0u);
    EXPECT_EQ(client.ask(6054, Body().u32(kTenBattles)).result, 55u);
    EXPECT_THAT(client.takePushes(6055), testing::Contains(Body().u32(0).u32(kFirstChest).u32(40).u32(1).bytes()));

    constexpr uint32_t kFirstStoryCleared = 51001001;
    EXPECT_EQ(client.ask(6054, Body().u32(kFirstStoryCleared)).result, 0u);
    control("advance 86400");
    EXPECT_THAT(client.takePushes(6055), testing::Contains(Body().u32(0).u32(kTenBattles).u32(0).u32(0).bytes()));
    EXPECT_THAT(client.ask(6052).words(), testing::Not(testing::Contains(kFirstStoryCleared)));
    EXPECT_EQ(client.ask(6054, Body().u32(kFirstChest)).result, 56u);
}

TEST_F(Campaign, ABattleEndIsRefusedWholeUnlessTheEnemiesFoughtCouldHaveLeftItsDrops) {
    TestClient& client = enter("veteran");
    const uint32_t battle = begin(client, kStory, kSection).words().at(0);
    const auto before = client.load();
    for (const Drops& drops : kForgedReports) EXPECT_EQ(end(client, battle, drops).result, 41u) << drops.size();
    EXPECT_EQ(end(client, battle + 1, kFullReport).result, 41u);  // never begun
    // A win has at least one star; one without would leave the section as if it had never been passed.
    EXPECT_EQ(client.ask(4012, Body().u32(battle).u32(1).u32(0).u32(0)).result, 41u);
    EXPECT_EQ(client.load(), before);

    EXPECT_EQ(end(client, battle, kFullReport).result, 0u);
    EXPECT_EQ(end(client, battle, kFullReport).result, 41u);
}

TEST_F(Campaign, ASweepIsRefusedWholeWhenItsRunsCannotHaveYieldedItsDrops) {
    TestClient& client = enter("veteran");
    const auto before = client.load();
    for (const Drops& drops : kForgedReports) EXPECT_EQ(sweep(client, kSection, 1, drops).result, 41u) << drops.size();
    EXPECT_EQ(sweep(client, kSection, 2, times(3, {35994001, 1})).result, 41u);
    EXPECT_EQ(sweep(client, kSection, 2, times(9, {37001000, 1})).result, 41u);
    EXPECT_EQ(client.load(), before);

    Drops twice = kFullReport;
    twice.insert(twice.end(), kFullReport.begin(), kFullReport.end());
    EXPECT_EQ(sweep(client, kSection, 2, twice).result, 0u);
}

// Twice the tutorial has the player fight stand-ins that are sure to yield what it needs, and reports their drops. That
// of the first win is fought from the story lesson's step up to its win, whatever was won before: a lesson left for the
// story list may have won sections, its own too.
TEST_F(Campaign, TheFirstWinsStandInYieldsForABattleBegunAtTheStoryLesson) {
    const Drops firstCopy = {{35996003, 1}, {35001001, 1}};
    const struct {
        const char* what;
        uint32_t step;
        uint32_t starsHeld;
        uint32_t result;
    } cases[] = {
        {"at the story lesson", 3, 0, 0},
        {"at the story lesson, its section won before", 3, 3, 0},
        {"at the first win, after a loss", 4, 2, 0},
        {"before the story lesson", 2, 0, 41},
        {"at the growth lesson", 5, 3, 41},
        {"at the growth lesson that an earlier version stored on a refused win", 6, 0, 0},
        {"after the tutorial", 7, 0, 41},
    };
    TestClient& client = enter("ann");
    for (const auto& c : cases) {
        control("set ann stamina 100");
        control("set ann guide " + std::to_string(c.step));
        control("set ann stars " + std::to_string(kSection) + " " + std::to_string(c.starsHeld));
        EXPECT_EQ(end(client, begin(client, kStory, kSection).words().at(0), firstCopy).result, c.result) << c.what;
    }

    // As the battle began, whatever step is reported during it.
    control("set ann guide 3");
    const uint32_t battle = begin(client, kStory, kSection).words().at(0);
    EXPECT_EQ(client.ask(3009, Body().u32(5)).result, 0u);
    EXPECT_EQ(end(client, battle, firstCopy).result, 0u);
}

TEST_F(Campaign, TheFirstEquipmentsStandInYieldsUntilItIsOpen) {
    const Drops firstEquipment = {{35994001, 1}, {37000004, 1}};
    control("set ann stamina 100");
    control("set ann guide 5");
    control("set ann stars " + std::to_string(kSection) + " 3");
    TestClient& client = enter("ann");
    EXPECT_EQ(end(client, begin(client, kStory, kSection + 1).words().at(0), firstEquipment).result, 0u);
    EXPECT_EQ(end(client, begin(client, kStory, kSection + 1).words().at(0), firstEquipment).result, 41u);

    control("set ann guide 7");
    // A step back is answered, but the tutorial does not begin again.
    EXPECT_EQ(client.ask(3009, Body().u32(4)).result, 0u);
    EXPECT_EQ(end(client, begin(client, kStory, kSection).words().at(0), {{35996003, 1}, {35001001, 1}}).result, 41u);
}

// A battle is paid at its end, so tries and stamina that a sweep spent after its beginning cannot pay for it as well.
TEST_F(Campaign, ABattleEndIsRefusedWhenWhatItCostsWasSpentSinceItBegan) {
    const uint32_t tries = ResPool::getStoryResCfg()->getExpertStoryMaxNumber();
    const uint32_t cost = ResPool::getSectionResPool()->getRes(kSection)->getNeedStrength();
    TestClient& client = enter("veteran");
    const uint32_t expert = begin(client, kExpertStory, kExpertSection).words().at(0);
    ASSERT_EQ(sweep(client, kExpertStory, kExpertSection, tries).result, 0u);
    auto before = client.load();
    EXPECT_EQ(end(client, expert, {}).result, 1u);
    EXPECT_EQ(client.load(), before);

    control("set veteran stamina " + std::to_string(cost));
    const uint32_t normal = begin(client, kStory, kSection).words().at(0);
    ASSERT_EQ(sweep(client, kStory, kSection, 1).result, 0u);
    before = client.load();
    EXPECT_EQ(end(client, normal, {}).result, 40u);
    EXPECT_EQ(client.load(), before);

    control("give veteran stamina " + std::to_string(cost));
    EXPECT_EQ(end(client, normal, {}).result, 0u);
}

TEST_F(Campaign, AStrangerOfferedEarnsWhatHisRowPromisedUntilANewLogin) {
    const uint32_t promised = ResPool::getStoryResCfg()->getStrangerPoint();
    // Each battle first loads, as a retry does.
    auto earned = [](TestClient& client, uint32_t assist) {
        const uint32_t before = client.status()[kFriendPoints];
        return win(client, kStory, kSection, {}, assist).words().at(kFriendPoints) - before;
    };
    const std::string token = logIn("veteran");
    TestClient& first = connect(m_server->ports().game);
    ASSERT_EQ(first.ask(3000, Body().string(token)).result, 0u);
    const std::vector<uint32_t> listed = assistIds(first.ask(5006, Body().u32(5)));
    ASSERT_THAT(listed, SizeIs(5));
    std::set<uint32_t> offered(listed.begin(), listed.end());
    EXPECT_EQ(earned(first, listed[0]), promised);

    // The client lacks one and asks for five more; the answer goes with the link, and it asks again after the retry.
    for (uint32_t id : assistIds(first.ask(5006, Body().u32(5)))) offered.insert(id);
    TestClient& retry = connect(m_server->ports().game);
    ASSERT_EQ(retry.ask(3000, Body().string(token)).result, 0u);
    const std::vector<uint32_t> listedLast = assistIds(retry.ask(5006, Body().u32(5)));
    ASSERT_THAT(listedLast, SizeIs(5));
    offered.insert(listedLast.begin(), listedLast.end());
    EXPECT_EQ(earned(retry, listed[1]), promised);

    // The client of a new login lists none of them, so each may be offered again.
    TestClient& again = enter("veteran");
    EXPECT_EQ(earned(again, listedLast[0]), 0u);
    EXPECT_THAT(assistIds(again.ask(5006, Body().u32(20))), testing::IsSupersetOf(offered));
}

// A battle begun and never fought, such as one behind a refused lineup, lends the stranger to the one that replaces it.
// One lent, whether the battle was lost or replaced, may be offered again by the next answer.
TEST_F(Campaign, AStrangerLentToABattleNeverEndedLendsToTheNextThatNamesHim) {
    TestClient& client = enter("veteran");
    const uint32_t stranger = firstStrangerOffered(client);
    ASSERT_EQ(begin(client, kStory, kSection, stranger).result, 0u);
    const uint32_t before = client.status()[kFriendPoints];
    const Reply won = win(client, kStory, kSection, {}, stranger);
    ASSERT_EQ(won.result, 0u);
    EXPECT_EQ(won.words().at(kFriendPoints) - before, ResPool::getStoryResCfg()->getStrangerPoint());

    const uint32_t lost = firstStrangerOffered(client);
    ASSERT_EQ(begin(client, kStory, kSection, lost).result, 0u);
    ASSERT_EQ(begin(client, kStory, kSection).result, 0u);
    EXPECT_THAT(assistIds(client.ask(5006, Body().u32(20))), testing::Contains(lost));
}

// An offer stands until the stranger lends, and one who has lent may be offered again, so strangers never run out: each
// answer for five has five, and each of them lends and is paid as one, battle after battle in one login.
TEST_F(Campaign, StrangersDoNotRunOutBattleAfterBattle) {
    const uint32_t promised = ResPool::getStoryResCfg()->getStrangerPoint();
    TestClient& client = enter("veteran");
    for (int battle = 0; battle < 30; ++battle) {
        control("set veteran stamina 100");
        const std::vector<uint32_t> offered = assistIds(client.ask(5006, Body().u32(5)));
        ASSERT_THAT(offered, SizeIs(5)) << battle;
        const uint32_t before = client.status()[kFriendPoints];
        const Reply won = win(client, kStory, kSection, {}, offered[battle % 5]);
        ASSERT_EQ(won.result, 0u) << battle;
        EXPECT_EQ(won.words().at(kFriendPoints) - before, promised) << battle;
    }
}

// The next start that names him lends him only if the server would lend him now.
TEST_F(Campaign, AnAssistLentToABattleNeverEndedLendsToTheNextOnlyAsOneTheServerWouldLendNow) {
    const StoryResCfg& rules = *ResPool::getStoryResCfg();
    const struct {
        const char* what;
        bool isFriend;
        bool dropsThePlayer;
        bool logsInAgain;  // which forgets the strangers offered
        uint32_t earned;
    } cases[] = {
        {"a friend", true, false, false, rules.getFriendPoint()},
        {"a friend who has dropped the player", true, true, false, 0},
        {"a stranger offered before a new login", false, false, true, 0},
    };
    for (const auto& c : cases) {
        TestClient* client = &enter("veteran");
        const uint32_t assist = c.isFriend ? kFriend : firstStrangerOffered(*client);
        ASSERT_EQ(begin(*client, kStory, kSection, assist).result, 0u) << c.what;
        if (c.dropsThePlayer) control("push delete friend1 veteran");
        if (c.logsInAgain) client = &enter("veteran");
        const uint32_t before = client->status()[kFriendPoints];
        const Reply won = win(*client, kStory, kSection, {}, assist);
        ASSERT_EQ(won.result, 0u) << c.what;
        EXPECT_EQ(won.words().at(kFriendPoints) - before, c.earned) << c.what;
    }
}

// A battle left open by the earlier version, whose record does not say how it lent its assist, lends the stranger again
// to the start that replaces it, as that version did, until the next login.
TEST_F(Campaign, AStrangerLentToABattleStoredOpenByTheEarlierVersionLendsToTheNextThatNamesHim) {
    const struct {
        const char* what;
        bool logsInAgain;
        uint32_t earned;
    } cases[] = {
        {"after a retry", false, ResPool::getStoryResCfg()->getStrangerPoint()},
        {"after a new login", true, 0},
    };
    for (const auto& c : cases) {
        const std::string token = logIn("veteran");
        TestClient* client = &connect(m_server->ports().game);
        ASSERT_EQ(client->ask(3000, Body().string(token)).result, 0u);
        const uint32_t stranger = firstStrangerOffered(*client);
        ASSERT_EQ(begin(*client, kStory, kSection, stranger).result, 0u) << c.what;

        m_server.reset();
        runSql(m_options.dataFolder + "/server.db",
               "UPDATE player SET state = json_remove(state, '$.battle.isAssistOffered', '$.battle.assistLent')");
        restart();
        ASSERT_TRUE(m_server) << m_log.text();
        if (c.logsInAgain) {
            client = &enter("veteran");
        } else {
            client = &connect(m_server->ports().game);
            ASSERT_EQ(client->ask(3000, Body().string(token)).result, 0u);
        }
        const uint32_t before = client->status()[kFriendPoints];
        const Reply won = win(*client, kStory, kSection, {}, stranger);
        ASSERT_EQ(won.result, 0u) << c.what;
        EXPECT_EQ(won.words().at(kFriendPoints) - before, c.earned) << c.what;
    }
}

// The client hears of a friendship begun or ended during the battle only after its end, so the assist is paid as he
// was lent: a friend who drops the player as a friend, and a stranger befriended, after a new login that forgot his
// offer, as a stranger.
TEST_F(Campaign, AnAssistIsPaidAsWhatHeWasWhenLent) {
    const StoryResCfg& rules = *ResPool::getStoryResCfg();
    const auto paid = [](TestClient& client, uint32_t battle) {
        const uint32_t before = client.status()[kFriendPoints];
        const Reply won = end(client, battle, {});
        EXPECT_EQ(won.result, 0u);
        return won.words().at(kFriendPoints) - before;
    };
    TestClient& client = enter("veteran");
    const uint32_t withFriend = begin(client, kStory, kSection, kFriend).words().at(0);
    control("push delete friend1 veteran");
    EXPECT_EQ(paid(client, withFriend), rules.getFriendPoint());

    const uint32_t stranger = firstStrangerOffered(client);
    const uint32_t withStranger = begin(client, kStory, kSection, stranger).words().at(0);
    TestClient& again = enter("veteran");
    ASSERT_EQ(again.ask(5008, Body().u32(stranger)).result, 0u);
    control("tick");
    ASSERT_EQ(again.ask(5008, Body().u32(stranger)).result, 46u) << "he has accepted";
    EXPECT_EQ(paid(again, withStranger), rules.getStrangerPoint());
}

TEST_F(Campaign, OnlyAFriendOrAStrangerWhomTheServerOfferedEarnsForAnAssist) {
    const StoryResCfg& rules = *ResPool::getStoryResCfg();
    TestClient& client = enter("veteran");
    const uint32_t stranger = firstStrangerOffered(client);
    // A retry, or the day's turn, loads again while the client still lists him.
    uint32_t points = client.status()[kFriendPoints];
    const uint32_t strangerNotOffered = stranger == 100011 ? 100012 : 100011;
    const std::pair<uint32_t, uint32_t> assists[] = {
        {999999, 0},   {strangerNotOffered, 0}, {kFriend, rules.getFriendPoint()}, {stranger, rules.getStrangerPoint()},
        {stranger, 0},  // the client lets him go after one battle
    };
    for (auto [assist, earned] : assists) {
        const Reply reply = win(client, kStory, kSection, {}, assist);
        ASSERT_EQ(reply.result, 0u) << assist;
        EXPECT_EQ(reply.words().at(kFriendPoints), points += earned) << assist;
    }
}
