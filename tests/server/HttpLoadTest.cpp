#include <arpa/inet.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "server/net/HttpHost.h"
#include "server/store/Storage.h"
#include "tests/server/ServerFixture.h"
#include "tests/server/ServerProgram.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

std::string loginTarget(const std::string& operation, const std::string& json) {
    return "/LoginServer//" + operation + "?code=" + json;
}

std::string request(const std::string& target) {
    return "GET " + target + " HTTP/1.1\r\nHost: localhost\r\n\r\n";
}

// A client that the server may close or reset at any moment.
class RawClient {
public:
    explicit RawClient(uint16_t port, int receiveBuffer = 0) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        if (receiveBuffer) setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    ~RawClient() { close(m_socket); }
    RawClient(const RawClient&) = delete;

    void send(std::string_view bytes) { ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Says that it will send no more, and waits for its answer.
    void stopSending() { shutdown(m_socket, SHUT_WR); }

    // Reads what comes, at most `size` bytes each `interval`, for as long as given; gives what came, and whether the
    // server ended the connection meanwhile.
    std::pair<std::string, bool> readSlowly(size_t size, std::chrono::milliseconds interval,
                                            std::chrono::milliseconds wait) {
        std::string text;
        std::vector<char> chunk(size);
        for (const auto end = Clock::now() + wait; Clock::now() < end; std::this_thread::sleep_for(interval)) {
            const ssize_t got = recv(m_socket, chunk.data(), chunk.size(), MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN)) return {text, true};
            if (got > 0) text.append(chunk.data(), got);
        }
        return {text, false};
    }

    // Takes nothing more, and waits until the server has ended the connection. That end waits behind the answer that
    // the reader has not taken, but a byte sent after the request, which the server reads and drops, is answered by
    // a reset once the server's end is closed.
    void awaitCut() {
        constexpr int kProbeInterval = 100;
        pollfd end{m_socket, 0, 0};
        while (poll(&end, 1, kProbeInterval) == 0) send(" ");
    }

    // Whether something of an answer, or the end of the connection, has come.
    bool hasAnswer() const {
        pollfd source{m_socket, POLLIN, 0};
        return poll(&source, 1, 0) == 1;
    }

    // What came before the server's end of the connection, or nothing if it is reset.
    std::optional<std::string> readToEnd() { return ::readToEnd(m_socket); }

private:
    int m_socket;
};

std::string bodyOf(const std::optional<std::string>& reply) {
    const size_t start = reply ? reply->find("\r\n\r\n") : std::string::npos;
    return start == std::string::npos ? "" : reply->substr(start + 4);
}

// Asks and waits for the whole answer.
std::string get(uint16_t port, const std::string& target) {
    RawClient client(port);
    client.send(request(target));
    return bodyOf(client.readToEnd());
}

const std::string kGuest = R"({"uType":2,"acc":"bystander","pwd":""})";
const std::string kPicture = "/packs/resUpdate/a.png";

class HttpLoadProgram : public testing::Test {
protected:
    void SetUp() override {
        if (auto shortage = shortOfFiles(3 * kCommonOpenFiles)) GTEST_SKIP() << *shortage;
        stage::Files::write(m_folders.path("update") + "/resUpdate/a.png", "picture");
    }

    TempFolders m_folders;
};

}  // namespace

TEST_F(HttpLoadProgram, AnswersALoginAndADownloadBesideCrowdsThatWouldTakeEveryDescriptor) {
    constexpr int kLeavers = 3000;
    const std::string wrong = loginTarget("login", R"({"uType":0,"acc":"guessed","pwd":"no"})");
    ServerProgram server(m_folders.path("data"), kCommonOpenFiles, 0, m_folders.path("update"));
    ASSERT_NE(server.login(), 0);
    ASSERT_NE(get(server.login(), loginTarget("register", R"({"acc":"guessed","pwd":"right"})")), "");

    // Logins that are sent and left at once, then connections that say nothing, at both hosts.
    for (int i = 0; i < kLeavers; ++i) RawClient(server.login()).send(request(wrong));
    std::vector<std::unique_ptr<RawClient>> idle;
    for (uint16_t port : {server.login(), server.package()}) {
        for (int i = 0; i < 1100; ++i) idle.push_back(std::make_unique<RawClient>(port));
    }

    EXPECT_THAT(get(server.login(), loginTarget("login", kGuest)), testing::HasSubstr(R"("reV":0)"));
    EXPECT_EQ(get(server.package(), kPicture), "picture");
    // Hashes are done in the order asked, so this one waits for any done for those who left; how many, the test of
    // the host below counts.
    EXPECT_EQ(get(server.login(), wrong), R"({"reV":3})");
    EXPECT_TRUE(server.isRunning());
}

TEST_F(HttpLoadProgram, StopsAtOnceAndStoresNoRegistrationThatItHadNotBegun) {
    constexpr int kRegistrations = 200;
    int answered = 0;
    {
        ServerProgram server(m_folders.path("data"), kCommonOpenFiles, 0, m_folders.path("update"));
        ASSERT_NE(server.login(), 0);
        std::vector<std::unique_ptr<RawClient>> waiting;
        for (int i = 0; i < kRegistrations; ++i) {
            waiting.push_back(std::make_unique<RawClient>(server.login()));
            waiting.back()->send(
                request(loginTarget("register", R"({"acc":"newcomer)" + std::to_string(i) + R"(","pwd":"secret"})")));
        }
        std::this_thread::sleep_for(200ms);
        server.stop();
        for (auto& client : waiting) answered += bodyOf(client->readToEnd()) == R"({"reV":0})";
    }
    auto storage = server::Storage::open(m_folders.path("data") + "/server.db");
    ASSERT_TRUE(storage);
    std::vector<server::Storage::Row> rows;
    ASSERT_TRUE(storage->run("SELECT count(*) FROM account WHERE kind = 0", {}, &rows));
    // Each is a hash. Those under way when it was told are finished unanswered; a server that went on with those
    // still waiting would store many more than it answered.
    EXPECT_LT(std::stoi(rows[0][0]) - answered, 10) << "stored, of which " << answered << " answered";
}

class HttpLoad : public ServerFixture {
protected:
    void SetUp() override {
        m_options.updateFolder = m_folders.path("update");
        stage::Files::write(m_options.updateFolder + "/resUpdate/a.png", "picture");
        stage::Files::write(m_options.updateFolder + "/resUpdate/big.bin", std::string(kBigSize, 'x'));
        ServerFixture::SetUp();
    }

    static constexpr size_t kBigSize = 20 << 20;
};

TEST_F(HttpLoad, QueuesTheLoginsThatHashInTurnAndAnswersAGuestBesideThem) {
    constexpr int kGuessers = 60;
    const uint16_t port = m_server->ports().login;
    ASSERT_THAT(loginReply("register", R"({"acc":"guessed","pwd":"right"})"), testing::HasSubstr(R"("reV":0)"));
    const std::string guess = request(loginTarget("login", R"({"uType":0,"acc":"guessed","pwd":"wrong"})"));
    std::vector<std::unique_ptr<RawClient>> guessing;
    for (int i = 0; i < kGuessers; ++i) {
        guessing.push_back(std::make_unique<RawClient>(port));
        guessing.back()->send(guess);
    }

    EXPECT_THAT(get(port, loginTarget("login", kGuest)), testing::HasSubstr(R"("reV":0)"));
    // Each guess is a hash, and a guest who waited for them would come after nearly all.
    const auto answeredFirst = std::ranges::count_if(guessing, [](const auto& client) { return client->hasAnswer(); });
    EXPECT_LT(answeredFirst, kGuessers / 2) << "guesses answered before the guest";
    // None is turned away: each waits its turn.
    for (auto& client : guessing) EXPECT_EQ(bodyOf(client->readToEnd()), R"({"reV":3})");
}

TEST_F(HttpLoad, AnswersEveryOneOfABurstBeyondTheCap) {
    constexpr int kBurst = 200;
    const std::string login = request(loginTarget("login", kGuest));
    // All connect, then all ask, at once or a little later.
    for (const auto pause : {0ms, 5ms}) {
        std::vector<std::unique_ptr<RawClient>> burst;
        for (int i = 0; i < kBurst; ++i) burst.push_back(std::make_unique<RawClient>(m_server->ports().login));
        std::this_thread::sleep_for(pause);
        for (auto& client : burst) client->send(login);
        int answered = 0;
        for (auto& client : burst) answered += bodyOf(client->readToEnd()).starts_with(R"({"reV":0,)");
        EXPECT_EQ(answered, kBurst) << "asked after " << pause.count() << " ms";
    }
}

TEST_F(HttpLoad, GivesOneNameRegisteredAtOnceToOneAndTellsTheOthersItExists) {
    std::vector<std::future<std::string>> replies;
    for (int i = 0; i < 20; ++i) {
        replies.push_back(std::async(std::launch::async,
                                     [&] { return loginReply("register", R"({"acc":"contested","pwd":"secret"})"); }));
    }
    std::map<std::string, int> counts;
    for (auto& reply : replies) ++counts[reply.get()];
    EXPECT_THAT(counts, ElementsAre(std::pair(R"({"reV":0})", 1), std::pair(R"({"reV":2})", 19)));
}

TEST_F(HttpLoad, SendsOneCopyOfAFileToManySlowReaders) {
    constexpr int kReaders = 12;
    const size_t before = heapInUse();
    std::vector<std::unique_ptr<RawClient>> readers;
    for (int i = 0; i < kReaders; ++i) {
        readers.push_back(std::make_unique<RawClient>(m_server->ports().package, 4096));
        readers.back()->send(request("/packs/resUpdate/big.bin"));
    }
    size_t peak = before;
    for (auto end = Clock::now() + 1s; Clock::now() < end; std::this_thread::sleep_for(10ms))
        peak = std::max(peak, heapInUse());
    EXPECT_LT(peak - before, size_t(100) << 20) << "bytes more on the heap";
}

TEST_F(HttpLoad, SendsAWholeDownloadToAClientThatSentMoreAfterItsRequest) {
    RawClient client(m_server->ports().package);
    client.send(request("/packs/resUpdate/big.bin"));
    std::this_thread::sleep_for(50ms);
    client.send(std::string(100, 'z'));
    const auto reply = client.readToEnd();
    ASSERT_TRUE(reply) << "reset";
    EXPECT_EQ(bodyOf(reply).size(), kBigSize);
}

TEST(HttpHostQueue, DropsSlowWorkWhoseClientHasLeft) {
    constexpr auto kWork = 200ms;
    std::atomic<int> begun = 0;
    server::HttpHost host("text/plain", server::HttpHost::Handler([&](const std::string&, const std::string&) {
                              auto slowly = [&] {
                                  ++begun;
                                  std::this_thread::sleep_for(kWork);
                                  return std::make_shared<const std::string>("done");
                              };
                              return server::HttpHost::Answer{std::make_shared<const std::string>("busy"), slowly};
                          }));
    const auto port = host.bind(0);
    ASSERT_TRUE(port);
    host.start();
    {
        std::vector<std::unique_ptr<RawClient>> leaving;
        for (int i = 0; i < 20; ++i) {
            leaving.push_back(std::make_unique<RawClient>(*port));
            leaving.back()->send(request("/"));
        }
        std::this_thread::sleep_for(kWork / 4);
    }
    // Long enough for a few rounds of the work, were it done for those who left.
    std::this_thread::sleep_for(3 * kWork);
    EXPECT_LE(begun, 4) << "begun for clients that had left";
    EXPECT_EQ(get(*port, "/"), "done");
}

// As a crowd of logins that leave at once, while the host's thread is busy taking them in.
TEST(HttpHostQueue, BeginsNoSlowWorkForACrowdThatLeftAtOnce) {
    constexpr int kLeavers = 3000;
    std::atomic<int> begun = 0;
    server::HttpHost host("text/plain", server::HttpHost::Handler([&](const std::string&, const std::string&) {
                              auto slowly = [&] {
                                  ++begun;
                                  std::this_thread::sleep_for(100ms);
                                  return std::make_shared<const std::string>("done");
                              };
                              return server::HttpHost::Answer{nullptr, slowly};
                          }));
    const auto port = host.bind(0);
    ASSERT_TRUE(port);
    host.start();
    for (int i = 0; i < kLeavers; ++i) RawClient(*port).send(request("/"));

    // Slow work is done in the order asked, so this waits for any begun for those who left.
    EXPECT_EQ(get(*port, "/"), "done");
    EXPECT_LE(begun, 4) << "begun for clients that had left, and for the last";
}

TEST_F(HttpLoad, AnswersAClientThatSaysItWillSendNoMoreAndStoresItsRegistration) {
    RawClient registering(m_server->ports().login);
    registering.send(request(loginTarget("register", R"({"acc":"halfway","pwd":"secret"})")));
    registering.stopSending();
    EXPECT_EQ(bodyOf(registering.readToEnd()), R"({"reV":0})");

    RawClient guest(m_server->ports().login);
    guest.send(request(loginTarget("login", kGuest)));
    guest.stopSending();
    EXPECT_THAT(bodyOf(guest.readToEnd()), testing::HasSubstr(R"("reV":0)"));

    const std::string login = loginReply("login", R"({"uType":0,"acc":"halfway","pwd":"secret","swV":1})");
    EXPECT_FALSE(tokenIn(login).empty()) << login;
}

TEST_F(HttpLoad, GoesOnWithADownloadForAsLongAsItsReaderTakesSome) {
    // Slower than a few seconds for each 64 KiB, but steady.
    constexpr size_t kChunk = 2048;
    constexpr auto kInterval = 100ms;
    RawClient reader(m_server->ports().package, 4096);
    reader.send(request("/packs/resUpdate/big.bin"));
    const auto [slowly, isCut] = reader.readSlowly(kChunk, kInterval, 8s);
    ASSERT_FALSE(isCut) << "cut off after " << slowly.size() << " bytes";
    const auto rest = reader.readToEnd();
    ASSERT_TRUE(rest) << "reset";
    EXPECT_EQ(bodyOf(slowly + *rest).size(), kBigSize);
}

// A time-out for readers that take nothing short enough for a test.
class SlowReaders : public HttpLoad {
protected:
    SlowReaders() { m_options.connections.writeTimeout = 1s; }
};

TEST_F(SlowReaders, GetTheWholeFileForAsLongAsTheyTakeSomeAndAreCutOnceTheyTakeNone) {
    struct Reader {
        int receiveBuffer;
        size_t chunk;
        std::chrono::milliseconds interval;
        // Then it reads as fast as it can, or, with no chunk, not at all until it is cut.
        std::chrono::milliseconds slowly;
    };
    const std::pair<const char*, Reader> readers[] = {
        {"a small window taken a little at a time", {8192, 8192, 200ms, 4s}},
        // A window as large as the kernel makes it opens only once a good part of it is free.
        {"a slow start", {0, 32768, 100ms, 4s}},
        // As a reader that keeps to a rate does: all that has come, at once, and then a wait.
        {"bursts further apart than the time-out", {0, 4 << 20, 2s, 6s}},
        // Behind the slowest pace within a few seconds, once the little that its window held is taken.
        {"a stop", {4096, 0, 100ms, 0ms}},
    };
    std::vector<std::future<std::pair<bool, size_t>>> received;
    for (const auto& [what, pace] : readers) {
        received.push_back(std::async(std::launch::async, [&, pace = pace] {
            RawClient reader(m_server->ports().package, pace.receiveBuffer);
            reader.send(request("/packs/resUpdate/big.bin"));
            if (!pace.chunk) {
                // The little that its window held, and then nothing.
                const std::string held = reader.readSlowly(1 << 16, pace.interval, pace.interval).first;
                reader.awaitCut();
                return std::pair(true, held.size());
            }
            auto [slowly, isCut] = reader.readSlowly(pace.chunk, pace.interval, pace.slowly);
            // Then the rest, as fast as it comes, to the end.
            const auto rest = isCut ? std::pair<std::string, bool>() : reader.readSlowly(1 << 20, 1ms, 10min);
            return std::pair(isCut, bodyOf(slowly + rest.first).size());
        }));
    }
    for (size_t i = 0; i < std::size(readers); ++i) {
        const auto [isCut, size] = received[i].get();
        if (readers[i].second.chunk) {
            EXPECT_FALSE(isCut) << readers[i].first << ", after " << size << " bytes";
            EXPECT_EQ(size, kBigSize) << readers[i].first;
        } else {
            EXPECT_LT(size, kBigSize) << readers[i].first;
        }
    }
}

TEST_F(HttpLoad, LetsNoSlowReadersHoldBackAnotherDownload) {
    // As many as a host keeps, each taking a little of a large file now and then.
    constexpr int kReaders = 64;
    std::vector<std::unique_ptr<RawClient>> readers;
    for (int i = 0; i < kReaders; ++i) {
        readers.push_back(std::make_unique<RawClient>(m_server->ports().package, 4096));
        readers.back()->send(request("/packs/resUpdate/big.bin"));
    }
    std::atomic<bool> isDone = false;
    std::thread reading([&] {
        while (!isDone) {
            for (auto& reader : readers) reader->readSlowly(1024, 0ms, 1ms);
            std::this_thread::sleep_for(100ms);
        }
    });
    std::this_thread::sleep_for(1s);

    RawClient other(m_server->ports().package);
    other.send(request(kPicture));
    const auto [picture, isEnded] = other.readSlowly(1 << 16, 10ms, 60s);
    isDone = true;
    reading.join();
    EXPECT_EQ(bodyOf(picture), "picture");
}
