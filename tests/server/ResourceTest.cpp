#include <sqlite3.h>

#include <filesystem>

#include "config/database/ResManage.h"
#include "config/player/ResCfg.h"
#include "tests/server/ServerFixture.h"

class ResourceServer : public ServerFixture {
protected:
    // Has the next start offer an update folder whose res.db is the shipped one under the next version.
    void offerNewerConfiguration() {
        m_options.updateFolder = m_folders.path("update");
        const std::string file = m_options.updateFolder + "/res.db";
        stage::Files::write(file, *stage::Files::read("InitFile/res.db"));
        ResCfg newer(ResPool::getResCfg()->getResVersion() + 1);
        ASSERT_EQ(ResManage(file).setResCfg(&newer), 0);
    }
};

TEST_F(ResourceServer, HasNothingForACurrentClientAndNothingForAStranger) {
    const uint32_t version = ResPool::getResCfg()->getResVersion();
    TestClient& client = connect(m_server->ports().resource);
    EXPECT_EQ(client.ask(20000, Body().string("guess").u32(version)).result, 1u);
    EXPECT_EQ(client.ask(20002, Body().u32List({13001000})).result, 1u);
    EXPECT_THAT(client.ask(20000, Body().string(logIn("new")).u32(version)).words(), ElementsAre(version, 0));
    EXPECT_THAT(client.ask(21000, Body().u32(0).u32(0).u32(0).u32(0)).words(), ElementsAre(0, 0, 0));
}

TEST_F(ResourceServer, ServesANewerConfigurationWithItsFilesAndNothingElse) {
    const uint32_t shipped = ResPool::getResCfg()->getResVersion();
    ASSERT_NO_FATAL_FAILURE(offerNewerConfiguration());
    const std::string folder = m_options.updateFolder;
    stage::Files::write(folder + "/resUpdate/a.png", "picture");
    stage::Files::write(folder + "/pack1/resUpdate/b.png", "xy");
    stage::Files::write(m_folders.path("secret"), "secret");
    std::filesystem::create_symlink(m_folders.path("secret"), folder + "/link");
    restart();

    TestClient& client = connect(m_server->ports().resource);
    const auto listed = client.ask(20000, Body().string(logIn("new")).u32(shipped)).words();
    EXPECT_EQ(listed.at(0), shipped + 1);
    EXPECT_THAT(listed, testing::Contains(35996003));
    EXPECT_THAT(client.ask(20002, Body().u32List({35996003})).words(), ElementsAre(1, 27, 35996003, 13996000, 1, 3));
    EXPECT_EQ(client.ask(20002, Body().u32List({35996003, 1})).result, 1u);

    const Reply files = client.ask(21000, Body().u32(0).u32(0).u32(0).u32(0));
    server::WireReader in = files.reader();
    EXPECT_EQ(in.u32(), 1u);
    EXPECT_GT(in.u32(), 1u);
    EXPECT_EQ(in.u32(), 2u);
    EXPECT_EQ(in.string(), "pack1");
    EXPECT_EQ(in.string(), "resUpdate/a.png");

    using namespace std::string_literals;
    const uint16_t host = m_server->ports().package;
    EXPECT_EQ(TestClient::get(host, "/packs/resUpdate/a.png"), std::pair(200, "picture"s));
    EXPECT_EQ(TestClient::get(host, "/packs/pack1").second, "\x0F\0resUpdate/b.png\x02\0\0\0xy"s);
    for (const char* target : {"/packs/../secret", "/packs/%2e%2e/secret", "/packs/link", "/packs/res.db", "/secret"}) {
        EXPECT_EQ(TestClient::get(host, target).first, 404) << target;
    }
}

// The records are read from the file when a client first asks for them, so its operator may have turned it to WAL mode
// since the server checked it at start; even then the server writes nothing beside it.
TEST_F(ResourceServer, LeavesTheUpdateFolderAsItWasWhenItsConfigurationChangedSinceTheStart) {
    const uint32_t shipped = ResPool::getResCfg()->getResVersion();
    ASSERT_NO_FATAL_FAILURE(offerNewerConfiguration());
    const std::string folder = m_options.updateFolder;
    restart();
    ASSERT_TRUE(m_server);

    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((folder + "/res.db").c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
    auto entries = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        return names;
    };
    ASSERT_THAT(entries(), ElementsAre("res.db"));

    TestClient& client = connect(m_server->ports().resource);
    EXPECT_EQ(client.ask(20000, Body().string(logIn("new")).u32(shipped)).words().at(0), shipped + 1);
    EXPECT_THAT(entries(), ElementsAre("res.db"));
}

TEST_F(ResourceServer, AnswersAHundredRecordsAtOnceAndRefusesMoreAsABadRequest) {
    const uint32_t version = ResPool::getResCfg()->getResVersion();
    TestClient& client = connect(m_server->ports().resource);
    // The version, the number of records and their ids.
    const std::vector<uint32_t> listed = client.ask(20000, Body().string(logIn("new")).u32(version + 1)).words();
    ASSERT_GT(listed.size(), 102u);
    // As many as fit in one request, like the hundred.
    for (auto [count, result] : {std::pair(100, 0u), std::pair(101, 1u), std::pair(16000, 1u), std::pair(100, 0u)}) {
        const Reply reply = client.ask(20002, Body().u32List(std::vector<uint32_t>(count, listed.at(2))));
        EXPECT_EQ(reply.result, result) << count << " records";
        if (result == 0) {
            EXPECT_EQ(reply.words().at(0), static_cast<uint32_t>(count));
        }
    }
}

// An operator reads the log for what went wrong, so serving every record writes nothing there.
TEST_F(ResourceServer, WritesNothingToTheLogWhileItServesRecords) {
    const uint32_t version = ResPool::getResCfg()->getResVersion();
    TestClient& client = connect(m_server->ports().resource);
    const std::vector<uint32_t> listed = client.ask(20000, Body().string(logIn("new")).u32(version + 1)).words();
    ASSERT_GT(listed.size(), 102u);
    EXPECT_EQ(client.ask(20002, Body().u32List({listed.begin() + 2, listed.begin() + 102})).result, 0u);
    EXPECT_EQ(m_log.text(), "");
}
