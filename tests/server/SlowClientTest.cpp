#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "tests/server/ServerFixture.h"

using namespace std::chrono_literals;

namespace {

const std::string kLoginRequest = R"(GET /LoginServer//login?code={"uType":2,"acc":"slow"} HTTP/1.1)"
                                  "\r\nHost: localhost\r\n\r\n";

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

    // Everything up to the server's end of the connection, which a reset ends too.
    std::string readToEnd() { return ::readToEnd(m_socket).value_or(""); }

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
    const std::string endless = "GET /LoginServer//login?code={} HTTP/1.1\r\nX-Pad: ";
    std::vector<std::unique_ptr<Trickler>> endlessClients;
    for (uint16_t port : {m_server->ports().login, m_server->ports().package})
        endlessClients.push_back(std::make_unique<Trickler>(port));

    // Until both are cut off, so that only the deadline can end them.
    std::atomic<bool> isDone = false;
    std::thread trickle([&] {
        for (auto& client : endlessClients) client->send(endless);
        while (!isDone) {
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
    const std::string reply = pieces.readToEnd();

    for (auto& client : endlessClients) client->readToEnd();
    isDone = true;
    trickle.join();

    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_FALSE(tokenIn(reply).empty()) << reply;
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

    const std::string token = logIn("veteran");
    const auto download = TestClient::get(m_server->ports().package, "/packs/resUpdate/a.png");
    // Each took the place of one that gave way, not one of the places that the deadline for a whole request, 3 s,
    // frees by cutting them all off.
    const auto stillWaiting = std::ranges::count_if(stalled, [](const auto& client) { return client->isOpen(); });

    EXPECT_FALSE(token.empty());
    EXPECT_EQ(download, std::pair(200, std::string("picture")));
    EXPECT_GT(stillWaiting, std::ssize(stalled) / 2) << "stalled clients still open when both were answered";
}
