/*
 * Tests the server from outside, over its game and resource ports and through its control console:
 * framing, refusals, time limits, logging, restarts and the player's lists. Several tests take a
 * full load before and after, because a refusal must leave the player's data as it was. Changed
 * options take effect through restart(), after which clients connect and enter again.
 */
#include <thread>

#include "server/rules/Random.h"
#include "tests/server/ServerFixture.h"

using ZoneServer = ServerFixture;
using ControlConsole = ServerFixture;

namespace {

// Both ends of a range belong to it, so 2000 to 2052 stands for 53 codes.
constexpr std::pair<uint32_t, uint32_t> kGameCodes[] = {{2000, 2052}, {3007, 3011}, {4010, 4020},
                                                        {5001, 5021}, {6001, 6056}, {10001, 10007}};

}  // namespace

TEST_F(ZoneServer, FramesAReplyAsLengthCodeResultData) {
    TestClient& client = enter("veteran");
    // The frame arrives in two parts, and the server has to join them. Its length of 8 counts the
    // four length bytes themselves and the four of the code, 0x07EE or 2030.
    client.sendBytes(server::Bytes{0, 0, 0, 8, 0, 0});
    client.sendBytes(server::Bytes{0x07, 0xEE});
    // 16 is four bytes each for length, code, result and data.
    EXPECT_THAT(client.receive()->encode(), ElementsAre(0, 0, 0, 16, 0, 0, 0x07, 0xEE, 0, 0, 0, 0, 0, 0, 0, 1));
}

TEST_F(ZoneServer, AMalformedFrameClosesOnlyItsConnection) {
    TestClient& bystander = enter("veteran");
    // 0 and 7 are shorter than the 8 bytes of length and code; the other two announce far more
    // than follows, and 0xFFFFFFFF would be -1 if read as signed.
    for (uint32_t length : {0u, 7u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        // A new connection for each length, since the bad frame ends the one it came on.
        TestClient& client = connect(m_server->ports().game);
        client.sendBytes(Body().u32(length).u32(3008).bytes());
        EXPECT_FALSE(client.receive()) << length;
    }
    EXPECT_EQ(bystander.ask(3008).result, 0u);
}

// The game connects before it loads its configuration, and enters only after that: a slow load of 30 s takes a quarter
// of the time that a server gives by default, and so does the wait here of a shorter time to enter.
TEST_F(ZoneServer, LetsInAClientThatEntersLongAfterItConnected) {
    constexpr auto kSlowLoad = std::chrono::seconds(30);
    // Checked at compile time: lowering the default below 120 seconds breaks the build rather than
    // slow players.
    static_assert(server::ConnectionLimits{}.entryTimeout >= 4 * kSlowLoad);
    m_options.connections.entryTimeout = std::chrono::seconds(8);
    restart();
    ASSERT_TRUE(m_server) << m_log.text();
    // The token is fetched before connecting, so the wait falls between connecting and entering on
    // both ports.
    const std::string token = logIn("veteran");
    TestClient& game = connect(m_server->ports().game);
    TestClient& resource = connect(m_server->ports().resource);
    std::this_thread::sleep_for(m_options.connections.entryTimeout / 4);
    EXPECT_EQ(game.ask(3000, Body().string(token)).result, 0u);
    EXPECT_EQ(resource.ask(20000, Body().string(token).u32(0)).result, 0u);
}

TEST_F(ZoneServer, ARefusedOrCutRequestChangesNothing) {
    TestClient& client = enter("veteran");
    const auto before = client.load();
    // The list starts with the team and the bench, so its last hero is in neither and could be
    // used up.
    const uint16_t spare = client.lists().all.back();
    // The first id is good and the second is not, so a server that acted on ids one by one would
    // already have changed something when it refuses.
    EXPECT_EQ(client.ask(2033, Body().u16List({spare, 1})).result, 14u);
    EXPECT_EQ(client.ask(2033, Body().u16List({spare, spare})).result, 10u);
    // Announces over four billion ids and sends one; the count must not be believed before the
    // data is there.
    EXPECT_EQ(client.ask(2033, Body().u32(UINT32_MAX).u16(spare)).result, 1u);
    EXPECT_EQ(client.ask(2017, Body().u16(1).u16(0)).result, 1u);
    EXPECT_EQ(client.ask(5013, Body().u32List({kVeteran + 1, 7})).result, 45u);
    EXPECT_EQ(client.ask(4242).result, 1u);
    EXPECT_EQ(client.load(), before);
}

TEST_F(ZoneServer, SumsUpRepeatedRefusalsInTheLog) {
    constexpr int kFlood = 10000;
    TestClient& client = enter("veteran");
    // Two unknown codes take turns, so the same refusal never comes twice in a row and repeats
    // must be counted by kind. Everything is sent before any reply is read, and the replies must
    // keep the order.
    for (int i = 0; i < kFlood; ++i) client.send(i % 2 == 0 ? 4242 : 4243);
    for (int i = 0; i < kFlood; ++i) ASSERT_EQ(client.receive()->code, i % 2 == 0 ? 4242u : 4243u);
    // Its end writes what is still counted, and leaves the log to this thread.
    m_server.reset();

    const std::string& log = m_log.text();
    for (const char* code : {"4242", "4243"}) {
        const std::string line = stage::format("player %u: command %s refused with 1", kVeteran, code);
        const Summed refusals = summed(log, line);
        // Half of the 10000 refusals belong to each code, and none may be lost in the summing up.
        EXPECT_EQ(refusals.repeats, kFlood / 2) << code << " in\n" << log;
        // Between two summaries a kind is written whole once, and then summed up once, so a line stands for many.
        EXPECT_LE(refusals.lines * kRefusalsPerLine, refusals.repeats) << code << " in\n" << log;
    }
}

TEST_F(ZoneServer, AnswersTheDeveloperCommandsOnlyWhenSteeredByATest) {
    constexpr uint32_t kKnight = 13001000;
    // Shows that the command works under control, so the refusal below is due to the changed
    // option.
    EXPECT_EQ(enter("veteran").ask(10001, Body().u32(kKnight)).result, 0u);

    m_options.isControlled = false;
    restart();
    ASSERT_TRUE(m_server) << m_log.text();
    TestClient& client = enter("veteran");
    // Taken after the restart, so the hero given above is in both loads.
    const auto before = client.load();
    EXPECT_EQ(client.ask(10001, Body().u32(kKnight)).result, 1u);
    Body riches;
    for (int field = 0; field < 9; ++field) riches.u32(999999);
    EXPECT_EQ(client.ask(10007, riches).result, 1u);
    // A cut body also gives 1, so the unchanged data is the stronger proof that the commands did
    // nothing.
    EXPECT_EQ(client.load(), before);
}

TEST_F(ZoneServer, AnswersEveryRandomRequestAndKeepsTheOutcomeAcrossARestart) {
    // The token is kept, as the same one must let the player in again after the restart.
    const std::string token = logIn("veteran");
    TestClient& client = connect(m_server->ports().game);
    client.ask(3000, Body().string(token));

    // Small numbers and real ids get past the first checks.
    const uint32_t likely[] = {0,        1,        1,        2,        3,        10,       UINT32_MAX,
                               100002,   100008,   13001000, 17009000, 29001001, 30001000, 33003000,
                               41000010, 42000001, 43000001, 51000001, 53000004, 57000001, 59000001};
    // A fixed seed sends the same 1836 requests on every run, 12 rounds of 153 codes, so a failure
    // can be repeated.
    server::Random random(7);
    for (int round = 0; round < 12; ++round) {
        for (auto [first, last] : kGameCodes) {
            for (uint32_t code = first; code <= last; ++code) {
                Body body;
                // The number of fields is drawn once for the body, from 0 to 9.
                for (uint32_t field = 0, fields = random.below(10); field < fields; ++field) {
                    // About a third of the fields are 16-bit numbers below 40, so bodies often do
                    // not fit the layout that a command expects. As 1 is listed twice, it is drawn
                    // twice as often as the others.
                    random.below(3) == 0 ? body.u16(random.below(40))
                                         : body.u32(likely[random.below(std::size(likely))]);
                }
                // A refusal is a fine outcome; only a missing reply fails.
                ASSERT_NE(client.ask(code, body).result, Reply::kNone) << code;
            }
        }
    }

    const auto before = client.load();
    // Whatever the requests changed must have been saved, since the new server has to load the
    // same state.
    restart();
    TestClient& again = connect(m_server->ports().game);
    ASSERT_EQ(again.ask(3000, Body().string(token)).result, 0u);
    EXPECT_EQ(again.load(), before);
}

TEST_F(ZoneServer, TheVeteransListsAgreeAndFillMoreThanAPage) {
    TestClient& client = enter("veteran");
    const WireLists lists = client.lists();
    const auto heroes = client.heroes();
    EXPECT_GT(lists.all.size(), 20u);
    EXPECT_GT(lists.wearers.size(), 20u);
    EXPECT_EQ(heroes.size(), lists.all.size());
    EXPECT_EQ(client.pieces().size(), lists.wearers.size());

    std::vector<uint16_t> lineup = lists.team;
    lineup.insert(lineup.end(), lists.bench.begin(), lists.bench.end());
    // The full list begins with the team and then the bench, in their own order.
    EXPECT_TRUE(std::equal(lineup.begin(), lineup.end(), lists.all.begin()));
    // The rest is sorted downwards by quality, then exceed, then level; the tuple compares them in
    // that order.
    EXPECT_TRUE(std::ranges::is_sorted(std::span(lists.all).subspan(lineup.size()), std::greater(), [&](uint16_t id) {
        return std::tuple(heroes.at(id).quality, heroes.at(id).exceed, heroes.at(id).level);
    }));
    for (auto [piece, wearer] : lists.wearers) {
        // A wearer of 0 means that nobody wears the piece; otherwise the hero's own list must name
        // it too.
        if (wearer != 0) {
            EXPECT_THAT(heroes.at(wearer).worn, testing::Contains(piece));
        }
    }
}

TEST_F(ZoneServer, StaminaComesBackAUnitASecondUpToTheMaximum) {
    control("set veteran stamina 10");
    TestClient& client = enter("veteran");
    control("advance 450");
    // 10 units count as 3000, and 450 seconds add 450.
    EXPECT_EQ(client.counter(kPropsStrength), 3450u);
    control("advance 1000000");
    EXPECT_EQ(client.counter(kPropsStrength), client.status()[kMaxStamina]);
}

TEST_F(ZoneServer, RefusesASecondServerOnItsDataFolder) {
    // The fixture's server still runs with the same options, so a second start gives nothing, and
    // the first keeps answering.
    EXPECT_FALSE(server::Server::start(m_options));
    EXPECT_EQ(enter("veteran").ask(3008).result, 0u);
}

TEST_F(ControlConsole, SpoilsOneRequestEach) {
    TestClient& client = enter("veteran");
    const uint32_t diamonds = client.counter(kPropsDiamond);

    control("refuse 2024 51");
    EXPECT_EQ(client.ask(2024, Body().u32(0)).result, 51u);
    control("ignore 2024");
    client.send(2024, Body().u32(0));
    // This request is answered after the ignored one was sent, so an effect or a late reply would
    // show by now.
    EXPECT_EQ(client.counter(kPropsDiamond), diamonds);
    EXPECT_THAT(client.takePushes(2024), IsEmpty());

    control("hold 2024");
    client.send(2024, Body().u32(0));
    // Held back, the reply does not come within the wait; the release then lets it through.
    EXPECT_FALSE(client.receive(100));
    control("release");
    EXPECT_EQ(client.receive()->code, 2024u);

    control("delay 2024 60");
    const auto asked = std::chrono::steady_clock::now();
    // Of the four requests, the refused and the ignored one cost nothing; the held and the delayed
    // one cost 50 each.
    EXPECT_EQ(client.ask(2024, Body().u32(0)).words().at(1), diamonds - 100);
    EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(60));

    control("drop");
    EXPECT_FALSE(client.receive());
}

TEST_F(ControlConsole, RejectsABadLineWithoutActingOnIt) {
    const auto before = enter("veteran").load();
    // Covers an empty line, unknown words, missing and surplus arguments, and numbers or names
    // that do not fit.
    for (const char* line : {"", "dance", "time", "time -5", "refuse 2024", "set veteran coins",
                             "set veteran coins 1 2", "set veteran luck 1", "give veteran hero 1",
                             "push gift nobody veteran", "push apply friend1 veteran", "push mail veteran 1"}) {
        EXPECT_THAT(m_server->control(line), testing::StartsWith("error: ")) << line;
    }
    EXPECT_EQ(enter("veteran").load(), before);
}
