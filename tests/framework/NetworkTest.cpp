/*
 * Drives the engine's socket and HTTP clients against a peer on the loopback address, with the
 * test playing the server. The socket test compares the raw bytes of frames. In the HTTP tests a
 * request goes out, answer() serves it by hand, and nextReply() pumps the client until a callback
 * has written the outcome to m_reply. That string holds one reply at a time, so an outcome is
 * collected before the next request is answered.
 */
#include "framework/http/RZHttpClient.h"
#include "io/RZDataReader.h"
#include "io/RZDataWriter.h"
#include "stage/service/HttpClient.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/LoopbackPeer.h"

using engine::RZEngine;
using Bytes = LoopbackPeer::Bytes;

namespace {

class Network : public FrameworkFixture {
protected:
    Network() {
        RZHttpClient::setLoginHttpCallback(recordAs("login"));
        RZHttpClient::setResHttpCallback(recordAs("res"));
    }

    // The callbacks capture this fixture, so they are cleared before it goes away.
    ~Network() override {
        RZHttpClient::setLoginHttpCallback(nullptr);
        RZHttpClient::setResHttpCallback(nullptr);
    }

    // A reply becomes one line of side, status, request number and body, such as "login 200 1 {}";
    // an empty body leaves a trailing space.
    RZHttpClient::Callback recordAs(const char* side) {
        return [this, side](int status, RZHttpParam* param, std::vector<char>* body) {
            m_reply = stage::format("%s %d %u %s", side, status, param->getIntParam(),
                                    std::string(body->begin(), body->end()).c_str());
            return 0;
        };
    }

    RZHttpParam request(uint32_t number) const {
        RZHttpParam param;
        param.setAddress(stage::format("http://%s:%d/login?code=secret", LoopbackPeer::kAddress, peer.port()));
        param.setIntParam(number);
        return param;
    }

    // Reads the request, answers and hangs up.
    void answer(const std::string& status, size_t promisedLength, const std::string& body) {
        ASSERT_TRUE(peer.accept());
        // Reading single bytes stops exactly at the blank line that ends the request's head.
        for (std::string head; !head.ends_with("\r\n\r\n");) head += static_cast<char>(peer.receive(1).at(0));
        // The promised length is independent of the body, so a test can cut a transfer short.
        const std::string reply = stage::format("HTTP/1.1 %s\r\nConnection: close\r\nContent-Length: %zu\r\n\r\n%s",
                                                status.c_str(), promisedLength, body.c_str());
        peer.send({reply.begin(), reply.end()});
        peer.hangUp();
    }

    std::string nextReply() {
        eventually([this] {
            stage::HttpClient::deliverReplies();
            return !m_reply.empty();
        });
        // Emptying m_reply keeps the next wait from returning this reply again.
        return std::exchange(m_reply, {});
    }

    LoopbackPeer peer;

private:
    std::string m_reply;
};

}  // namespace

TEST_F(Network, AFrameGetsItsLengthAndAReplyIsReadFromBehindIt) {
    const int id = RZEngine::openConnectAddr(LoopbackPeer::kAddress, peer.port());
    ASSERT_TRUE(peer.accept());
    EXPECT_EQ(RZEngine::popRespone(id), nullptr);

    auto writer = RZEngine::getBuffWriter();
    writer->writeUInt(3000);
    RZEngine::flushData(id, std::move(writer));
    // The length is big-endian and counts its own four bytes: 4 + 4 = 8, followed by 3000 as
    // 0x0BB8.
    EXPECT_EQ(peer.receive(8), (Bytes{0, 0, 0, 8, 0, 0, 0x0B, 0xB8}));

    // Six is again the whole frame, which leaves two bytes that read as 1 * 256 + 2 = 258.
    peer.send({0, 0, 0, 6, 1, 2});
    std::unique_ptr<rzio::RZDataReader> reader;
    ASSERT_TRUE(eventually([&] { return (reader = RZEngine::popRespone(id)) != nullptr; }));
    uint16_t value = 0;
    reader->readUShort(value);
    EXPECT_EQ(value, 258);
    RZEngine::releaseReader(std::move(reader));

    writer = RZEngine::getBuffWriter();
    // The text carries a two-byte length of its own, so the frame is 4 + 2 + 2042 = 2048 bytes, or
    // 0x0800.
    writer->writeUTF8(std::string(2042, 'x'));
    RZEngine::flushData(id, std::move(writer));
    EXPECT_EQ(peer.receive(4), (Bytes{0, 0, 8, 0}));
}

TEST_F(Network, EachHttpReplyReachesItsOwnSideWithItsParameters) {
    RZHttpClient::getRZHttpClient()->loginRequest(request(1));
    RZHttpClient::getRZHttpClient()->resRequest(request(2));
    answer("200 OK", 2, "{}");
    EXPECT_EQ(nextReply(), "login 200 1 {}");
    answer("200 OK", 4, "pack");
    EXPECT_EQ(nextReply(), "res 200 2 pack");

    // A refusal's body is a reply too.
    RZHttpClient::getRZHttpClient()->loginRequest(request(3));
    answer("403 Forbidden", 9, R"({"reV":3})");
    EXPECT_EQ(nextReply(), R"(login 403 3 {"reV":3})");
}

TEST_F(Network, AFailedHttpTransferIsDeliveredAsAFailureAndKeepsItsAddressOutOfTheLog) {
    RZHttpClient* client = RZHttpClient::getRZHttpClient();
    client->resRequest(request(1));
    // Nine of the promised 100 bytes arrive, so -1 takes the place of the status and the partial
    // body is dropped.
    answer("404 Not Found", 100, "cut short");
    EXPECT_EQ(nextReply(), "res -1 1 ");

    client->resRequest(request(2));
    answer("200 OK", 100, "cut short");
    EXPECT_EQ(nextReply(), "res -1 2 ");

    peer.stopListening();
    client->loginRequest(request(3));
    EXPECT_EQ(nextReply(), "login -1 3 ");
    EXPECT_NE(logged.text().find("response failed"), std::string::npos);
    EXPECT_EQ(logged.text().find("secret"), std::string::npos);
}
