#include <arpa/inet.h>
#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "config/player/ResCfg.h"
#include "tests/server/ServerFixture.h"
#include "tests/server/ServerProgram.h"

using namespace std::chrono_literals;

namespace {

// Names the largest record as often as a request may, for a reply of some 70 KB; empty if the client is shown no
// records.
Body greediestRequest(TestClient& client, const std::string& token) {
    const uint32_t version = ResPool::getResCfg()->getResVersion();
    const std::vector<uint32_t> ids = client.ask(20000, Body().string(token).u32(version + 1)).words();
    // After the version and the number of records.
    if (ids.size() <= 2) return {};
    std::pair<size_t, uint32_t> largest{0, 0};
    for (auto id = ids.begin() + 2; id != ids.end(); ++id) {
        largest = std::max(largest, {client.ask(20002, Body().u32List({*id})).data.size(), *id});
    }
    return Body().u32List(std::vector<uint32_t>(100, largest.second));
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

// The server's ends of loopback connections to a port, as the kernel sees them, by the client's port.
struct ServerEnd {
    bool isEstablished = false;
    // Bytes that the kernel holds for the peer.
    size_t unsent = 0;
};

std::map<uint16_t, ServerEnd> serverEnds(uint16_t serverPort) {
    std::map<uint16_t, ServerEnd> ends;
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        unsigned local = 0, remote = 0, state = 0;
        unsigned long unsent = 0;
        if (std::sscanf(line.c_str(), " %*d: %*[0-9A-F]:%x %*[0-9A-F]:%x %x %lx", &local, &remote, &state, &unsent) ==
                4 &&
            local == serverPort) {
            // 1 is ESTABLISHED.
            ends[remote] = {state == 1, unsent};
        }
    }
    return ends;
}

// A resource client that asks and never reads, with as small a window as the kernel allows.
class Hog {
public:
    Hog(uint16_t port, const std::string& token, uint32_t version)
        : m_socket(socket(AF_INET, SOCK_STREAM, 0)), m_serverPort(port) {
        const int window = 4096;
        setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        sockaddr_in own{};
        socklen_t size = sizeof own;
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&own), &size);
        m_port = ntohs(own.sin_port);
        send(20000, Body().string(token).u32(version + 1));
    }
    ~Hog() { close(m_socket); }
    Hog(const Hog&) = delete;

    void send(uint32_t code, const Body& body) {
        const server::Bytes bytes = server::Frame{code, body.bytes()}.encode();
        ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    std::optional<ServerEnd> serverEnd(const std::map<uint16_t, ServerEnd>& ends) const {
        const auto end = ends.find(m_port);
        return end == ends.end() ? std::nullopt : std::optional(end->second);
    }
    bool isOpen() const {
        const auto end = serverEnd(serverEnds(m_serverPort));
        return end && end->isEstablished;
    }

private:
    int m_socket;
    uint16_t m_serverPort, m_port = 0;
};

}  // namespace

using HostileLoad = ServerFixture;

TEST_F(HostileLoad, ClosesAClientThatAsksForRecordsWithoutReadingThem) {
    constexpr size_t kRequests = 3000;
    constexpr size_t kAllowedGrowth = 64 << 20;
    TestClient& hoarder = connect(m_server->ports().resource);
    const Body request = greediestRequest(hoarder, logIn("hoarder"));
    ASSERT_FALSE(request.bytes().empty());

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

// A budget for all connections far smaller than the server's, so that a few hogs fill it.
class Hogs : public ServerFixture {
protected:
    static constexpr size_t kBudget = 512 << 10;

    Hogs() { m_options.connections.unsentBytesInAll = kBudget; }

    // Each hog asks for the largest records until its kernel takes no more, so that the last reply stays with the
    // server, unsent.
    void fill(size_t count) {
        const uint32_t version = ResPool::getResCfg()->getResVersion();
        TestClient& scout = connect(m_server->ports().resource);
        const Body request = greediestRequest(scout, logIn("scout"));
        ASSERT_FALSE(request.bytes().empty());

        for (size_t i = 0; i < count; ++i) {
            m_hogs.push_back(
                std::make_unique<Hog>(m_server->ports().resource, logIn("hog" + std::to_string(i)), version));
        }
        // A reply that the kernel took only a part of, or none of, stays.
        const size_t replySize = server::Frame::kHeaderSize + scout.ask(20002, request).data.size() + 4;
        std::vector<size_t> held(count);
        std::vector<bool> isFull(count);
        while (std::ranges::count(isFull, false) > 0) {
            for (size_t i = 0; i < count; ++i) {
                if (!isFull[i]) m_hogs[i]->send(20002, request);
            }
            std::this_thread::sleep_for(30ms);
            const auto ends = serverEnds(m_server->ports().resource);
            for (size_t i = 0; i < count; ++i) {
                const auto end = m_hogs[i]->serverEnd(ends);
                if (isFull[i]) continue;
                if (!end || !end->isEstablished) {
                    isFull[i] = true;
                    continue;
                }
                isFull[i] = end->unsent > replySize && end->unsent - held[i] < replySize / 2;
                held[i] = end->unsent;
            }
        }
    }

    std::vector<std::unique_ptr<Hog>> m_hogs;
};

TEST_F(Hogs, AreClosedToMakeRoomForANewcomersReplies) {
    // Each holds a reply of some 70 KB, so that together they hold more than the budget.
    fill(12);
    // A guest who has only now chosen his first hero and his name.
    TestClient& newcomer = connect(m_server->ports().game);
    EXPECT_EQ(newcomer.ask(3000, Body().string(tokenIn(loginReply("login", R"({"uType":1,"acc":"newcomer"})")))).result,
              0u);
    newcomer.ask(3002, Body().u32(13001000));
    EXPECT_EQ(newcomer.ask(3003, Body().string("Ann")).result, 0u);
    EXPECT_EQ(newcomer.ask(6022, Body().u32(0)).result, 0u);
    EXPECT_EQ(newcomer.ask(2021).result, 0u);
}

class StalledReaders : public Hogs {
protected:
    StalledReaders() {
        m_options.connections.unsentBytesInAll = 64 << 20;
        m_options.connections.writeTimeout = 500ms;
    }
};

TEST_F(StalledReaders, AreClosedWhileThoseWithNothingToReadStay) {
    TestClient& veteran = enter("veteran");
    fill(1);
    while (m_hogs[0]->isOpen()) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(veteran.ask(2021).result, 0u);
}

class Descriptors : public testing::Test {
protected:
    void SetUp() override {
        if (auto shortage = shortOfFiles(2 * kCommonOpenFiles)) GTEST_SKIP() << *shortage;
    }

    // Connections that say nothing.
    void crowd(uint16_t port, size_t count) {
        for (size_t i = 0; i < count; ++i) m_crowd.push_back(std::make_unique<TestClient>(port));
    }

    TempFolders m_folders;
    std::vector<std::unique_ptr<TestClient>> m_crowd;
};

TEST_F(Descriptors, LeaveALoginAnsweredBesideMoreIdleConnectionsThanTheServerMayOpen) {
    ServerProgram server(m_folders.path("data"), kCommonOpenFiles);
    ASSERT_NE(server.game(), 0);
    crowd(server.game(), 1200);
    std::this_thread::sleep_for(300ms);

    const std::string token = tokenOfLogin(server.login(), "veteran");
    ASSERT_FALSE(token.empty());
    TestClient player(server.game());
    EXPECT_EQ(player.ask(3000, Body().string(token)).result, 0u);
    // Answered in the place of one of the crowd, not once the crowd's own time to enter had run out and closed
    // those that the server had taken.
    const auto open = std::ranges::count_if(m_crowd, [](const auto& client) { return !client->isClosed(0); });
    EXPECT_GT(open, std::ssize(m_crowd) / 2) << "of the crowd still open";
}

TEST_F(Descriptors, LeaveTheServerIdleWhileItCannotOpenAnother) {
    ServerProgram server(m_folders.path("data"), kCommonOpenFiles, kCommonOpenFiles - 40);
    ASSERT_NE(server.game(), 0);
    crowd(server.game(), 100);
    std::this_thread::sleep_for(300ms);

    // A thread that tried again at once would never sleep, however loaded the machine; one that backs off is found
    // asleep nearly every time.
    constexpr int kLooks = 100;
    int runnable = 0;
    for (int look = 0; look < kLooks; ++look) {
        runnable += server.hasRunnableThread();
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_LT(runnable, kLooks / 2) << "looks that found a thread of the server runnable";
}

TEST_F(Descriptors, LeaveRoomForOthersBesideOnePlayerEnteredAsOftenAsTheServerMayOpen) {
    ServerProgram server(m_folders.path("data"), kCommonOpenFiles);
    ASSERT_NE(server.game(), 0);
    const std::tuple<uint16_t, uint32_t, std::function<Body(const std::string&)>> ports[] = {
        {server.game(), 3000, [](const std::string& token) { return Body().string(token); }},
        {server.resource(), 20000, [](const std::string& token) { return Body().string(token).u32(0); }},
    };
    const std::string token = tokenOfLogin(server.login(), "veteran");
    for (const auto& [port, code, entry] : ports) {
        // As many as the server may open under this limit.
        for (rlim_t i = 0; i < kCommonOpenFiles - 256; ++i) {
            TestClient& again = *m_crowd.emplace_back(std::make_unique<TestClient>(port));
            ASSERT_EQ(again.ask(code, entry(token)).result, 0u) << "entry " << i << " on port " << port;
        }
        TestClient other(port);
        EXPECT_EQ(other.ask(code, entry(tokenOfLogin(server.login(), "friend1"))).result, 0u) << "on port " << port;
        EXPECT_TRUE(m_crowd.front()->isClosed()) << "the first entry on port " << port;
        EXPECT_FALSE(m_crowd.back()->isClosed(100)) << "the latest entry on port " << port;
        m_crowd.clear();
    }
}

TEST_F(Descriptors, LeaveRoomForOthersBesideOneTokenEnteredAndLeftAsOftenAsTheServerMayOpen) {
    ServerProgram server(m_folders.path("data"), kCommonOpenFiles);
    ASSERT_NE(server.game(), 0);
    const std::string token = tokenOfLogin(server.login(), "guest");
    // As many as the server may open under this limit, each entered and then left, or spoilt by a bad token.
    for (rlim_t i = 0; i < kCommonOpenFiles - 256; ++i) {
        TestClient& again = *m_crowd.emplace_back(std::make_unique<TestClient>(server.game()));
        ASSERT_EQ(again.ask(3000, Body().string(token)).result, 0u) << "entry " << i;
        const Reply left = i % 2 == 0 ? again.ask(3001) : again.ask(3000, Body().string("spoilt"));
        ASSERT_EQ(left.result, i % 2 == 0 ? 0u : 1u) << "entry " << i;
    }
    TestClient veteran(server.game());
    EXPECT_EQ(veteran.ask(3000, Body().string(tokenOfLogin(server.login(), "veteran"))).result, 0u);
    EXPECT_FALSE(veteran.isClosed(100));
    // The player holds one connection, however he left the others.
    const auto open = std::ranges::count_if(m_crowd, [](const auto& client) { return !client->isClosed(0); });
    EXPECT_LE(open, 1) << "of the guest's connections still open";
}

// A time to enter short enough for a test.
class Leavers : public ServerFixture {
protected:
    Leavers() { m_options.connections.entryTimeout = 300ms; }
};

TEST_F(Leavers, HaveTheTimeToEnterAgainAsThoughTheyHadNeverEntered) {
    const std::string token = logIn("veteran");
    TestClient& left = connect(m_server->ports().game);
    ASSERT_EQ(left.ask(3000, Body().string(token)).result, 0u);
    ASSERT_EQ(left.ask(3001).result, 0u);
    TestClient& spoilt = connect(m_server->ports().game);
    ASSERT_EQ(spoilt.ask(3000, Body().string(token)).result, 0u);
    ASSERT_EQ(spoilt.ask(3000, Body().string("spoilt")).result, 1u);
    TestClient& staying = enter("friend1");

    EXPECT_TRUE(left.isClosed(20000));
    EXPECT_TRUE(spoilt.isClosed(20000));
    EXPECT_EQ(staying.ask(2021).result, 0u);
    EXPECT_FALSE(staying.isClosed(0));
}
