#include "server/net/EventLoop.h"

#include <gtest/gtest.h>

#include "tests/server/TestClient.h"

using namespace std::chrono_literals;

namespace {

constexpr uint32_t kEnter = 1;

// Echoes each frame, and lets in whoever sends kEnter.
class Doorkeeper : public server::FrameService {
public:
    void onFrame(const server::ConnectionPtr& connection, const server::Frame& request) override {
        if (request.code == kEnter) connection->admit();
        connection->send(server::Frame::reply(request.code, 0));
    }
};

}  // namespace

TEST(EventLoop, ClosesAConnectionThatHasNotEnteredInTime) {
    Doorkeeper service;
    server::EventLoop loop({.entryTimeout = 200ms});
    const auto port = loop.listen(0, service);
    ASSERT_TRUE(port);
    loop.start();

    TestClient guest(*port), lingerer(*port), silent(*port);
    EXPECT_EQ(guest.ask(kEnter).result, 0u);
    EXPECT_EQ(lingerer.ask(2).result, 0u);
    std::this_thread::sleep_for(400ms);

    EXPECT_EQ(guest.ask(2).result, 0u);
    EXPECT_FALSE(guest.isClosed(0));
    for (TestClient* closed : {&lingerer, &silent}) EXPECT_TRUE(closed->isClosed(1000));
}
