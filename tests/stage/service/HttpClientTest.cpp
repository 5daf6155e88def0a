/*
 * Checks the HTTP client against a server on the local machine that the test plays by hand.
 * Requests are queued first, then answered one by one, and the callbacks run when deliverReplies()
 * is called.
 */
#include "stage/service/HttpClient.h"

#include <gtest/gtest.h>

#include "tests/support/LoopbackPeer.h"

using namespace stage;
using namespace std::chrono_literals;

namespace {

std::string urlOf(const LoopbackPeer& server) {
    return "http://127.0.0.1:" + std::to_string(server.port()) + '/';
}

void answer(LoopbackPeer& server, const std::string& reply) {
    ASSERT_TRUE(server.accept());
    std::string request;
    while (!request.ends_with("\r\n\r\n")) request += static_cast<char>(server.receive(1).at(0));
    server.send({reply.begin(), reply.end()});
    server.hangUp();
}

}  // namespace

TEST(HttpClient, AnswersEveryRequestInOrderOnTheMainThread) {
    LoopbackPeer server;
    const std::string open = urlOf(server);
    // The temporary peer is gone at the end of this statement, so nothing listens on its port any
    // more.
    const std::string closed = urlOf(LoopbackPeer());
    std::vector<HttpResponse> responses;
    for (const std::string& url : {open, open, open, closed, std::string("file:///dev/null")}) {
        HttpClient::getInstance()->get(url, [&, caller = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            responses.push_back(response);
        });
    }
    answer(server, "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
    answer(server, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    // Promises 50 bytes but sends nine before hanging up. Such a reply counts as incomplete,
    // whereas the empty 404 is complete and yet no success.
    answer(server, "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut short");
    EXPECT_TRUE(eventually([] {
        HttpClient::deliverReplies();
        return !HttpClient::isBusy();
    }));
    HttpClient::destroyInstance();

    ASSERT_EQ(responses.size(), 5u);
    EXPECT_TRUE(responses[0].succeeded());
    EXPECT_EQ(std::string(responses[0].body.begin(), responses[0].body.end()), "hello");
    EXPECT_EQ(responses[1].status, 404);
    EXPECT_TRUE(responses[1].isComplete);
    EXPECT_FALSE(responses[2].isComplete);
    // All but the first must carry an error text: the 404, the cut reply, the closed port and the
    // URL that is not HTTP.
    for (size_t i = 1; i < responses.size(); ++i) {
        EXPECT_FALSE(responses[i].succeeded()) << i;
        EXPECT_FALSE(responses[i].error.empty()) << i;
    }
}

TEST(HttpClient, EndsWithoutWaitingForASilentServer) {
    LoopbackPeer server;
    HttpClient::getInstance()->get(urlOf(server), [](const HttpResponse&) { FAIL(); });
    // Once accepted, the request is under way and will get no answer. Destroying the client has to
    // break it off and drop its callback, which would fail the test.
    EXPECT_TRUE(server.accept());
    EXPECT_TRUE(HttpClient::isBusy());

    const auto start = std::chrono::steady_clock::now();
    HttpClient::destroyInstance();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_FALSE(HttpClient::isBusy());
}
