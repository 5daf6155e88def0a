#include <filesystem>

#include "tests/server/ServerFixture.h"

using testing::HasSubstr;

using Login = ServerFixture;

TEST_F(Login, DescribesTheZoneAndTheStartingHeroesForRawAndEncodedQueries) {
    for (const char* code :
         {R"({"uType":2,"acc":"a&b=c","pwd":"","swV":1,"resV":1})", "%7B%22uType%22:2,%22acc%22:%22a%26b=c%22%7D"}) {
        const std::string reply = loginReply("login", code);
        EXPECT_THAT(reply, HasSubstr(R"({"reV":0,)"));
        EXPECT_THAT(reply, HasSubstr(R"("name":"a&b=c")"));
        EXPECT_THAT(reply, HasSubstr(R"("gateIP":"127.0.0.1","gatePort":)" + std::to_string(m_server->ports().game)));
        EXPECT_THAT(reply, testing::ContainsRegex(R"("heroInfo":.*13001000.*13002000.*13003000)"));
    }
    control("update forced");
    EXPECT_THAT(loginReply("login", R"({"uType":1,"acc":"x","swV":1})"), HasSubstr(R"("swInfo":{"reV":2,"swV":2)"));
}

TEST_F(Login, RefusesWhatItShould) {
    const std::tuple<const char*, const char*, int> steps[] = {
        {"login", R"({"uType":0,"acc":"ann","pwd":"hunter22"})", 2},
        {"register", R"({"acc":"ann","pwd":""})", 1},
        {"register", R"({"acc":"ann","pwd":"hunter22"})", 0},
        {"register", R"({"acc":"ann","pwd":"other"})", 2},
        {"login", R"({"uType":0,"acc":"ann","pwd":"other"})", 3},
        {"login", R"({"uType":0,"acc":"veteran","pwd":""})", 2},
        {"login", R"({"uType":7,"acc":"ann"})", 1},
        {"login", R"({"uType":"2","acc":5})", 1},
        {"login", "[1,", 1},
        {"logout", R"({"token":"guess"})", 1},
    };
    for (auto [operation, code, outcome] : steps) {
        EXPECT_EQ(loginReply(operation, code), R"({"reV":)" + std::to_string(outcome) + "}") << operation << code;
    }
}

TEST_F(Login, BindingKeepsTheTouristsPlayerAndStoresNoSecret) {
    const std::string token = tokenIn(loginReply("login", R"({"uType":1,"acc":"device"})"));
    TestClient& client = connect(m_server->ports().game);
    client.ask(3000, Body().string(token));
    client.ask(3002, Body().u32(13001000));
    ASSERT_EQ(client.ask(3003, Body().string("Ann")).result, 0u);
    EXPECT_EQ(loginReply("bind", R"({"token":")" + token + R"(","acc":"ann","pwd":"hunter22"})"), R"({"reV":0})");

    const std::string bound = tokenIn(loginReply("login", R"({"uType":0,"acc":"ann","pwd":"hunter22"})"));
    // The login ended what entered with the tourist's token.
    EXPECT_TRUE(client.isClosed(20000));
    TestClient& bind = connect(m_server->ports().game);
    EXPECT_THAT(bind.ask(3000, Body().string(bound)).words(), ElementsAre(0));
    // The same name without a password is somebody else.
    TestClient& other = connect(m_server->ports().game);
    EXPECT_THAT(other.ask(3000, Body().string(logIn("ann"))).words(), ElementsAre(1));

    std::string kept = m_log.text();
    for (const auto& file : std::filesystem::directory_iterator(m_options.dataFolder)) {
        kept += stage::Files::read(file.path()).value_or("");
    }
    for (const std::string& secret : {bound, std::string("hunter22")}) EXPECT_EQ(kept.find(secret), std::string::npos);

    loginReply("logout", R"({"token":")" + bound + R"("})");
    EXPECT_TRUE(bind.isClosed(20000));
    TestClient& again = connect(m_server->ports().game);
    EXPECT_EQ(again.ask(3000, Body().string(bound)).result, 1u);
    EXPECT_EQ(again.ask(3008).result, 1u);
}

TEST_F(Login, CreatesAPlayerOnlyFromAGoodChoiceAndAGoodName) {
    TestClient& client = connect(m_server->ports().game);
    EXPECT_THAT(client.ask(3000, Body().string(logIn("new"))).words(), ElementsAre(1));
    EXPECT_EQ(client.ask(3003, Body().string("Ann")).result, 1u);
    EXPECT_EQ(client.ask(3002, Body().u32(13999000)).result, 10u);

    const Reply names = client.ask(3011);
    server::WireReader in = names.reader();
    ASSERT_GT(in.u32(), 0u);
    const std::pair<std::string, uint32_t> attempts[] = {{"", 65},         {"a b", 65},      {"\xF0\x9F\xA4\xA3", 65},
                                                         {"\xE9\x9D", 65}, {"殿堂老兵", 66}, {in.string(), 0}};
    for (const auto& [name, result] : attempts) {
        EXPECT_EQ(client.ask(3002, Body().u32(13002000)).result, 0u);
        EXPECT_EQ(client.ask(3003, Body().string(name)).result, result) << name;
    }

    TestClient& game = enter("new");
    game.load();
    const auto heroes = game.heroes();
    ASSERT_THAT(heroes, SizeIs(1));
    const WireHero& captain = heroes.begin()->second;
    EXPECT_EQ(std::tuple(captain.kind, captain.quality, captain.level), std::tuple(13002000u, 1u, 1u));
}

TEST_F(Login, ANewLoginOrALogoutEndsWhatEnteredWithTheOlderToken) {
    const std::pair<const char*, std::function<void(const std::string& token)>> ends[] = {
        {"a new login", [&](const std::string&) { logIn("veteran"); }},
        {"a logout",
         [&](const std::string& token) {
             EXPECT_EQ(loginReply("logout", R"({"token":")" + token + R"("})"), R"({"reV":0})");
         }},
    };
    for (const auto& [what, end] : ends) {
        // As a thief would, who took the token.
        const std::string token = logIn("veteran");
        TestClient& game = connect(m_server->ports().game);
        ASSERT_EQ(game.ask(3000, Body().string(token)).result, 0u) << what;
        TestClient& records = connect(m_server->ports().resource);
        ASSERT_EQ(records.ask(20000, Body().string(token).u32(0)).result, 0u) << what;

        end(token);
        EXPECT_TRUE(game.isClosed(20000)) << what;
        EXPECT_TRUE(records.isClosed(20000)) << what;
    }
}
