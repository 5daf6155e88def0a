#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "tests/server/ServerFixture.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

const std::string kLoginRequest = R"(GET /LoginServer//login?code={"uType":2,"acc":"slow"} HTTP/1.1)"
                                  "\r\nHost: localhost\r\n\r\n";

int64_t millisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A client that the server may close at any moment, which a test's client would take for a fault.
class Trickler {
public:
    explicit Trickler(uint16_t port) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        const int on = 1;
        setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        EXPECT_EQ(connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~Trickler() { close(m_socket); }
    Trickler(const Trickler&) = delete;

    void send(std::string_view bytes) { ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // Whether the server has not ended it; it sends nothing before a whole request.
    bool isOpen() const {
        pollfd source{m_socket, POLLIN | POLLRDHUP, 0};
        return poll(&source, 1, 0) == 0;
    }

    // Everything up to the server's end of the connection, or nothing when it stays open that long.
    std::optional<std::string> readToEnd(std::chrono::milliseconds wait) {
        const auto deadline = Clock::now() + wait;
        std::string text;
        for (std::array<char, 4096> chunk{};;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd source{m_socket, POLLIN, 0};
            if (left.count() <= 0 || poll(&source, 1, static_cast<int>(left.count())) != 1) return std::nullopt;
            const ssize_t size = recv(m_socket, chunk.data(), chunk.size(), 0);
            if (size <= 0) return text;
            text.append(chunk.data(), size);
        }
    }

private:
    int m_socket;
};

}  // namespace

class SlowClients : public ServerFixture {
protected:
    void SetUp() override {
        m_options.updateFolder = m_folders.path("update");
        stage::Files::write(m_options.updateFolder + "/resUpdate/a.png", "picture");
        ServerFixture::SetUp();
    }
};

TEST_F(SlowClients, HoldBackNeitherALoginNorADownload) {
    constexpr size_t kEach = 32;
    // Each byte comes well within any time-out for a single read.
    constexpr auto kByteInterval = 200ms;
    std::vector<std::unique_ptr<Trickler>> idle;
    std::vector<std::unique_ptr<Trickler>> trickling;
    for (uint16_t port : {m_server->ports().login, m_server->ports().package}) {
        for (size_t i = 0; i < kEach; ++i) {
            idle.push_back(std::make_unique<Trickler>(port));
            trickling.push_back(std::make_unique<Trickler>(port));
        }
    }

    std::atomic<bool> isDone = false;
    // Ends by itself after the whole request, should the others' requests hang.
    std::thread trickle([&] {
        for (size_t sent = 0; sent < kLoginRequest.size() && !isDone; ++sent) {
            for (auto& trickler : trickling) trickler->send(kLoginRequest.substr(sent, 1));
            std::this_thread::sleep_for(kByteInterval);
        }
    });
    // Time for the server to take every connection.
    std::this_thread::sleep_for(2 * kByteInterval);

    const std::string token = logIn("veteran");
    const auto download = TestClient::get(m_server->ports().package, "/packs/resUpdate/a.png");
    // Both come before the server's deadline for a whole request, 3 s, cuts the slow ones off and so frees their
    // places.
    const auto stillAsking = std::ranges::count_if(trickling, [](const auto& trickler) { return trickler->isOpen(); });
    isDone = true;
    trickle.join();

    EXPECT_FALSE(token.empty());
    EXPECT_EQ(download, std::pair(200, std::string("picture")));
    EXPECT_EQ(stillAsking, std::ssize(trickling)) << "slow clients still asking when both were answered";
}

TEST_F(SlowClients, AreCutOffUnlessTheirRequestIsWholeWithinTheDeadline) {
    constexpr auto kByteInterval = 100ms;
    // The deadline, with room for a loaded machine.
    constexpr auto kCutOffWithin = 6s;
    const std::string endless = "GET /LoginServer//login?code={} HTTP/1.1\r\nX-Pad: ";
    std::vector<std::unique_ptr<Trickler>> endlessClients;
    for (uint16_t port : {m_server->ports().login, m_server->ports().package})
        endlessClients.push_back(std::make_unique<Trickler>(port));

    std::atomic<bool> isDone = false;
    std::thread trickle([&] {
        for (auto& client : endlessClients) client->send(endless);
        for (const auto end = Clock::now() + kCutOffWithin + 1s; !isDone && Clock::now() < end;) {
            for (auto& client : endlessClients) client->send("a");
            std::this_thread::sleep_for(kByteInterval);
        }
    });

    // A request in pieces is whole well within the deadline.
    Trickler pieces(m_server->ports().login);
    for (size_t at = 0; at < kLoginRequest.size(); at += kLoginRequest.size() / 3 + 1) {
        pieces.send(kLoginRequest.substr(at, kLoginRequest.size() / 3 + 1));
        std::this_thread::sleep_for(300ms);
    }
    const auto reply = pieces.readToEnd(2s);

    const auto start = Clock::now();
    std::vector<std::optional<std::string>> ends;
    for (auto& client : endlessClients) ends.push_back(client->readToEnd(kCutOffWithin));
    isDone = true;
    trickle.join();

    ASSERT_TRUE(reply);
    EXPECT_THAT(*reply, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_FALSE(tokenIn(*reply).empty()) << *reply;
    for (const auto& end : ends) EXPECT_TRUE(end) << "open after " << millisecondsSince(start) << " ms";
}

TEST_F(SlowClients, GiveWayOnceTheyHaveSentNothingForAWhileAndOthersWait) {
    // As many as a host keeps, each with the start of a request and then nothing.
    constexpr size_t kEach = 64;
    std::vector<std::unique_ptr<Trickler>> stalled;
    for (uint16_t port : {m_server->ports().login, m_server->ports().package}) {
        for (size_t i = 0; i < kEach; ++i) {
            stalled.push_back(std::make_unique<Trickler>(port));
            stalled.back()->send("GET /");
        }
    }
    std::this_thread::sleep_for(300ms);

    EXPECT_FALSE(logIn("veteran").empty());
    EXPECT_EQ(TestClient::get(m_server->ports().package, "/packs/resUpdate/a.png"),
              std::pair(200, std::string("picture")));
}
