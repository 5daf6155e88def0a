/*
 * Drives a live EventLoop over real sockets, with two small services answering on the loop's
 * thread while the test's own thread plays the client. The tests cover the time limit for being
 * admitted, the tasks handed over by call and the exceptions they bring back, and the joining of
 * one request's replies into a single write. Each test declares its service before its loop, so
 * the loop is destroyed first and never outlives the service it was given.
 */
#include "server/net/EventLoop.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>

#include "server/login/Accounts.h"
#include "server/login/LoginService.h"
#include "server/store/Storage.h"
#include "tests/server/TestClient.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolders.h"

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

    // Three cases against one limit: guest is admitted, lingerer gets an answer but is not
    // admitted, silent sends nothing. The sleep of 400ms is twice the limit, so both others are
    // overdue by then, which shows that traffic alone does not count as entering.
    TestClient guest(*port), lingerer(*port), silent(*port);
    EXPECT_EQ(guest.ask(kEnter).result, 0u);
    EXPECT_EQ(lingerer.ask(2).result, 0u);
    std::this_thread::sleep_for(400ms);

    EXPECT_EQ(guest.ask(2).result, 0u);
    EXPECT_FALSE(guest.isClosed(0));
    for (TestClient* closed : {&lingerer, &silent}) EXPECT_TRUE(closed->isClosed());
}

TEST(EventLoop, CarriesWhatATaskThrowsToItsCaller) {
    Doorkeeper service;
    server::EventLoop loop;
    // The loop runs while it has sockets.
    ASSERT_TRUE(loop.listen(0, service));
    loop.start();
    EXPECT_THROW(loop.call([] { throw std::runtime_error("disk I/O error"); }), std::runtime_error);
    bool isRunning = false;
    // A second task proves that the loop survived the first one's exception. Reading isRunning
    // straight afterwards relies on call returning only once the task has run.
    loop.call([&] { isRunning = true; });
    EXPECT_TRUE(isRunning);

    // So a login whose account cannot be looked up fails as the server's fault, not as an unknown account.
    const TempFolders folders;
    const CapturedLog log;
    auto storage = server::Storage::open(folders.path("server.db"));
    ASSERT_TRUE(storage);
    ASSERT_EQ(storage->create(), std::nullopt);
    // This runner drops the work it is handed and throws through the loop instead, so an account
    // lookup meets the exception on the caller's side.
    server::Accounts accounts(
        *storage, [&](const std::function<void()>&) { loop.call([] { throw std::runtime_error("disk I/O error"); }); });
    const server::Ports ports;
    server::LoginService login(accounts, ports);
    auto reply = login.respond("/LoginServer//login", R"(code={"uType":0,"acc":"ann","pwd":"hunter22"})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->now, R"({"reV":1})");
    EXPECT_FALSE(reply->hashing);
}

namespace {

// Answers with a reply and a push, and notes whether the client could read the reply before the push was sent.
class ReplyAndPush : public server::FrameService {
public:
    // Keeps a reference to the test's descriptor, so that variable must outlive the service.
    explicit ReplyAndPush(const int& client) : m_client(client) {}

    void onFrame(const server::ConnectionPtr& connection, const server::Frame& request) override {
        connection->send(server::Frame::reply(request.code, 0));
        // With a timeout of 0 poll only looks and does not wait: it returns 1 just when the first
        // reply has already reached the client.
        pollfd source{m_client, POLLIN, 0};
        wasReplyAlone = poll(&source, 1, 0) == 1;
        connection->send(server::Frame::reply(kPush, 0));
    }

    static constexpr uint32_t kPush = 5011;
    // Set on the loop's thread.
    std::atomic<bool> wasReplyAlone = false;

private:
    const int& m_client;
};

}  // namespace

TEST(EventLoop, SendsTheRepliesOfARequestInOneWrite) {
    // The socket exists before the service and is connected later, since onFrame has to poll the
    // client's end of the connection it is serving.
    int client = socket(AF_INET, SOCK_STREAM, 0);
    ReplyAndPush service(client);
    server::EventLoop loop;
    const auto port = loop.listen(0, service);
    ASSERT_TRUE(port);
    loop.start();

    const sockaddr_in address{AF_INET, htons(*port), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const server::Bytes request = server::Frame::reply(kEnter, 0).encode();
    send(client, request.data(), request.size(), MSG_NOSIGNAL);
    pollfd source{client, POLLIN, 0};
    ASSERT_EQ(poll(&source, 1, kUntilItComes), 1);
    // FIONREAD counts what has arrived without reading it. Two separate writes could show up here
    // as the size of one frame instead of two.
    int readable = 0;
    ioctl(client, FIONREAD, &readable);

    EXPECT_FALSE(service.wasReplyAlone);
    const size_t both = 2 * server::Frame::reply(kEnter, 0).encode().size();
    EXPECT_EQ(static_cast<size_t>(readable), both) << "bytes readable once any are";
    loop.stop();
    close(client);
}
