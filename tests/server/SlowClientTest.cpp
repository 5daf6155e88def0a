#include <atomic>
#include <thread>

#include "tests/server/ServerFixture.h"

using namespace std::chrono_literals;

using SlowClients = ServerFixture;

TEST_F(SlowClients, LeaveALoginAnsweredWithinASecond) {
    constexpr size_t kTricklers = 8;
    // Each byte comes well within the read time-out, so only the number of workers can keep the login from waiting.
    constexpr auto kByteInterval = 100ms;
    const std::string request = R"(GET /LoginServer//login?code={"uType":2,"acc":"slow"} HTTP/1.1)"
                                "\r\nHost: localhost\r\n\r\n";
    std::vector<std::unique_ptr<TestClient>> tricklers;
    for (size_t i = 0; i < kTricklers; ++i) tricklers.push_back(std::make_unique<TestClient>(m_server->ports().login));

    std::atomic<bool> isDone = false;
    // Ends by itself after the whole request, should the login hang.
    std::thread trickle([&] {
        for (size_t sent = 0; sent < request.size() && !isDone; ++sent) {
            const uint8_t byte = request[sent];
            for (auto& trickler : tricklers) trickler->sendBytes({&byte, 1});
            std::this_thread::sleep_for(kByteInterval);
        }
    });
    // Time for the server to take every connection.
    std::this_thread::sleep_for(3 * kByteInterval);

    const auto start = std::chrono::steady_clock::now();
    const std::string token = logIn("veteran");
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    isDone = true;
    trickle.join();
    EXPECT_FALSE(token.empty());
    EXPECT_LT(took.count(), 1000) << "milliseconds for the login";
}
