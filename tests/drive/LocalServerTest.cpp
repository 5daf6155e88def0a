#include "tools/drive/LocalServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "tests/support/Patience.h"
#include "tests/support/TempFolders.h"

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

// The whole answer to one HTTP request.
std::string get(int port, const std::string& target) {
    const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(port);
    std::string answer;
    if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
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
