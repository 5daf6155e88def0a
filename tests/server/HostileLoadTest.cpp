#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "config/player/ResCfg.h"
#include "tests/server/ServerFixture.h"
#include "tests/server/ServerProgram.h"

using namespace std::chrono_literals;

namespace {

uint32_t largestRecord(TestClient& client, const std::vector<uint32_t>& ids) {
    std::pair<size_t, uint32_t> largest{0, 0};
    for (uint32_t id : ids) largest = std::max(largest, {client.ask(20002, Body().u32List({id})).data.size(), id});
    return largest.second;
}

std::string tokenOfLogin(uint16_t port, const std::string& account) {
    const std::string reply =
        TestClient::get(port, R"(/LoginServer//login?code={"uType":2,"acc":")" + account + R"(","pwd":""})").second;
    const std::string key = R"("token":")";
    const size_t start = reply.find(key);
    return start == std::string::npos
               ? ""
               : reply.substr(start + key.size(), reply.find('"', start + key.size()) - start - key.size());
}

}  // namespace

using HostileLoad = ServerFixture;

TEST_F(HostileLoad, ClosesAClientThatAsksForRecordsWithoutReadingThem) {
    constexpr size_t kRequests = 3000;
    constexpr size_t kAllowedGrowth = 64 << 20;
    const uint32_t version = ResPool::getResCfg()->getResVersion();
    TestClient& hoarder = connect(m_server->ports().resource);
    std::vector<uint32_t> ids = hoarder.ask(20000, Body().string(logIn("hoarder")).u32(version + 1)).words();
    // After the version and the number of records.
    ASSERT_GT(ids.size(), 2u);
    ids.erase(ids.begin(), ids.begin() + 2);
    // Each request names the largest record as often as it may, for a reply of some 70 KB.
    const Body request = Body().u32List(std::vector<uint32_t>(100, largestRecord(hoarder, ids)));

    const size_t before = heapInUse();
    size_t peak = before;
    for (size_t sent = 0; sent < kRequests && hoarder.trySend(20002, request); ++sent) {
        peak = std::max(peak, heapInUse());
    }
    for (auto end = std::chrono::steady_clock::now() + 1s; std::chrono::steady_clock::now() < end;) {
        peak = std::max(peak, heapInUse());
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_LT(peak - before, kAllowedGrowth) << "bytes more on the heap";
    EXPECT_EQ(enter("veteran").ask(2030).result, 0u);
}

class Descriptors : public testing::Test {
protected:
    static constexpr rlim_t kCommonLimit = 1024;

    void SetUp() override {
        const rlim_t files = raiseOpenFiles(4096);
        if (files < 2 * kCommonLimit) GTEST_SKIP() << "this test may open only " << files << " files";
    }

    // Connections that say nothing.
    void crowd(uint16_t port, size_t count) {
        for (size_t i = 0; i < count; ++i) m_crowd.push_back(std::make_unique<TestClient>(port));
    }

    TempFolders m_folders;
    std::vector<std::unique_ptr<TestClient>> m_crowd;
};

TEST_F(Descriptors, LeaveALoginAnsweredBesideMoreIdleConnectionsThanTheServerMayOpen) {
    ServerProgram server(m_folders.path("data"), kCommonLimit);
    ASSERT_NE(server.game(), 0);
    crowd(server.game(), 1200);
    std::this_thread::sleep_for(300ms);

    const auto start = std::chrono::steady_clock::now();
    const std::string token = tokenOfLogin(server.login(), "veteran");
    ASSERT_FALSE(token.empty());
    TestClient player(server.game());
    EXPECT_EQ(player.ask(3000, Body().string(token)).result, 0u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST_F(Descriptors, LeaveTheServerIdleWhileItCannotOpenAnother) {
    ServerProgram server(m_folders.path("data"), kCommonLimit, kCommonLimit - 40);
    ASSERT_NE(server.game(), 0);
    crowd(server.game(), 100);
    std::this_thread::sleep_for(300ms);

    const auto before = server.busy();
    std::this_thread::sleep_for(1s);
    EXPECT_LT(server.busy() - before, 300ms) << "of processor time in a second";
}
