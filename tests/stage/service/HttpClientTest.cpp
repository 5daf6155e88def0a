#include "stage/service/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <thread>

using namespace stage;
using namespace std::chrono_literals;

namespace {

// Answers each connection with the next of the given texts, and leaves any further one waiting.
class ScriptedServer {
public:
    explicit ScriptedServer(std::vector<std::string> replies) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
        listen(m_socket, 4);
        m_url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + '/';
        m_thread = std::thread([this, replies] {
            for (const std::string& reply : replies) answer(reply);
        });
    }

    ~ScriptedServer() {
        shutdown(m_socket, SHUT_RDWR);
        m_thread.join();
        close(m_socket);
    }

    const std::string& url() const { return m_url; }

private:
    void answer(const std::string& reply) const {
        const int peer = accept(m_socket, nullptr, nullptr);
        std::array<char, 1024> request{};
        recv(peer, request.data(), request.size(), 0);
        send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(peer);
    }

    int m_socket;
    std::string m_url;
    std::thread m_thread;
};

}  // namespace

TEST(HttpClient, AnswersEveryRequestInOrderOnTheMainThread) {
    const ScriptedServer server({"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello",
                                 "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n",
                                 "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut short"});
    const std::string closedUrl = ScriptedServer({}).url();
    std::vector<HttpResponse> responses;
    for (const std::string& url :
         {server.url(), server.url(), server.url(), closedUrl, std::string("file:///dev/null")}) {
        HttpClient::getInstance()->get(url, [&, caller = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            responses.push_back(response);
        });
    }
    for (int i = 0; i < 20000 && HttpClient::isBusy(); ++i) {
        std::this_thread::sleep_for(1ms);
        HttpClient::deliverReplies();
    }
    HttpClient::destroyInstance();

    ASSERT_EQ(responses.size(), 5u);
    EXPECT_TRUE(responses[0].succeeded);
    EXPECT_EQ(std::string(responses[0].body.begin(), responses[0].body.end()), "hello");
    EXPECT_EQ(responses[1].status, 404);
    for (size_t i = 1; i < responses.size(); ++i) {
        EXPECT_FALSE(responses[i].succeeded) << i;
        EXPECT_FALSE(responses[i].error.empty()) << i;
    }
}

TEST(HttpClient, EndsWithoutWaitingForASilentServer) {
    const ScriptedServer server({});
    HttpClient::getInstance()->get(server.url(), [](const HttpResponse&) { FAIL(); });
    std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(HttpClient::isBusy());

    const auto start = std::chrono::steady_clock::now();
    HttpClient::destroyInstance();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_FALSE(HttpClient::isBusy());
}
