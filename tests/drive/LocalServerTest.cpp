#include "tools/drive/LocalServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "control/protocol/CommandCode.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/Patience.h"
#include "tests/support/TempFolders.h"
#include "tools/drive/Failure.h"

namespace {

sockaddr_in loopback(int port) {
    return {AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
}

// A socket listening on the port, as another test that picked it would hold it; -1 when the port is taken.
int takePort(int port) {
    const int taker = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(port);
    if (bind(taker, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && listen(taker, 4) == 0)
        return taker;
    close(taker);
    return -1;
}

int connectTo(int port) {
    const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(port);
    return connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? client : -1;
}

// A request without a body: its whole length and its code, big-endian.
std::vector<uint8_t> requestOf(uint32_t code) {
    std::vector<uint8_t> frame;
    for (const uint32_t word : {8u, code}) {
        for (int shift = 24; shift >= 0; shift -= 8) frame.push_back(static_cast<uint8_t>(word >> shift));
    }
    return frame;
}

// The whole answer to one HTTP request.
std::string get(int port, const std::string& target) {
    const int client = connectTo(port);
    std::string answer;
    if (client >= 0) {
        const std::string request = "GET " + target + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n";
        send(client, request.data(), request.size(), MSG_NOSIGNAL);
        answer = readToEnd(client).value_or("");
    }
    close(client);
    return answer;
}

}  // namespace

TEST(LocalServer, KeepsItsPortsFromWhatRunsBesideItWhileItCrashesAndComesBack) {
    TempFolders folders;
    drive::LocalServer server({"--data-dir", folders.path("server")}, folders.path("server.log"));
    const drive::LocalServer::Ports ports = server.ports();

    std::atomic<bool> isDone = false;
    std::vector<int> taken;
    std::thread taker([&] {
        while (!isDone) {
            for (int port : {ports.login, ports.game, ports.resource, ports.package}) {
                if (const int socket = takePort(port); socket >= 0) taken.push_back(socket);
            }
        }
    });
    for (int crash = 0; crash < 3; ++crash) EXPECT_NO_THROW(server.command("crash")) << crash;
    isDone = true;
    taker.join();

    EXPECT_TRUE(taken.empty()) << "ports taken while the server was down: " << taken.size();
    for (int socket : taken) close(socket);
    EXPECT_THAT(get(ports.login, R"(/LoginServer//login?code={"uType":2,"acc":"keeper"})"),
                testing::HasSubstr(R"("reV":0)"));
    EXPECT_TRUE(server.stop());
}

// The driver owes no reply once the server has ignored a request, and not before, lest the link go while the request
// is still unread and the ignore take the one sent again.
TEST(LocalServer, SaysWhetherARequestHasMetAnIgnoreOnALinkStillOpen) {
    TempFolders folders;
    drive::LocalServer server({"--data-dir", folders.path("server")}, folders.path("server.log"));
    EXPECT_FALSE(server.hasUnmet("ignore"));
    server.command("ignore " + std::to_string(kCmdExchangeCode));
    server.command("ignore " + std::to_string(kCmdExchangeCode));
    EXPECT_FALSE(server.isIgnoring());
    EXPECT_TRUE(server.hasUnmet("ignore"));
    EXPECT_TRUE(server.hasUnmet("ignore", kCmdExchangeCode));
    EXPECT_FALSE(server.hasUnmet("ignore", kCmdExchangeCode + 1));
    EXPECT_FALSE(server.hasUnmet("hold"));
    EXPECT_THROW(server.command("unmet dance"), drive::Refusal);
    EXPECT_THROW(server.command("unmet ignore 12 13"), drive::Refusal);

    const int client = connectTo(server.ports().game);
    const std::vector<uint8_t> request = requestOf(kCmdExchangeCode);
    ASSERT_EQ(send(client, request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
    EXPECT_TRUE(eventually([&] { return server.isIgnoring(); }));
    EXPECT_TRUE(server.hasUnmet("ignore"));

    // The second ignore outlives the link, for the next request to meet.
    server.command("drop");
    EXPECT_FALSE(server.isIgnoring());
    EXPECT_TRUE(server.hasUnmet("ignore"));
    close(client);
    EXPECT_TRUE(server.stop());
}

// A release ends the holds that no request has met along with those in force, and leaves the ignores.
TEST(LocalServer, ForgetsTheHoldsStillUnmetAtARelease) {
    TempFolders folders;
    drive::LocalServer server({"--data-dir", folders.path("server")}, folders.path("server.log"));
    server.command("hold " + std::to_string(kCmdExchangeCode));
    server.command("ignore " + std::to_string(kCmdExchangeCode));
    EXPECT_TRUE(server.hasUnmet("hold", kCmdExchangeCode));
    server.command("release");
    EXPECT_FALSE(server.hasUnmet("hold"));
    EXPECT_TRUE(server.hasUnmet("ignore", kCmdExchangeCode));
    EXPECT_TRUE(server.stop());
}
