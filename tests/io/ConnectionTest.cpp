/*
 * Runs the connection manager against a real peer on the loopback address. The fixture opens a
 * connection that the peer accepts, and frames then travel both ways. A thread of the connection
 * does the socket work, so the tests poll for results instead of expecting them at once. A frame
 * starts with a 4-byte big-endian length that counts itself. Queued frames leave one per reply,
 * whereas immediate ones do not wait for a reply.
 */
#include "io/RZConnectManager.h"
#include "io/RZConnection.h"
#include "tests/support/LoopbackPeer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

using namespace rzio;
using namespace std::chrono_literals;
using Bytes = LoopbackPeer::Bytes;

namespace {

Bytes lengthField(uint32_t length) {
    return {uint8_t(length >> 24), uint8_t(length >> 16), uint8_t(length >> 8), uint8_t(length)};
}

Bytes frame(uint32_t length, uint8_t seed = 0) {
    // The length includes its own four bytes, so frame(8, 1) is 0 0 0 8 followed by 29, 36, 43 and
    // 50. Different seeds make frames of equal length distinguishable.
    Bytes bytes = lengthField(length);
    while (bytes.size() < length) bytes.push_back(uint8_t(seed + bytes.size() * 7));
    return bytes;
}

Bytes joined(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The threads of this process.
std::set<int> threadIds() {
    std::set<int> ids;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        ids.insert(std::stoi(task.path().filename()));
    }
    return ids;
}

// A field of a thread's status, such as its state, or how often it has gone to sleep and so woken again.
std::string statusOf(int thread, const std::string& field) {
    std::ifstream status("/proc/self/task/" + std::to_string(thread) + "/status");
    for (std::string line; std::getline(status, line);) {
        // For "State" the search starts at index 6, just past the colon, and skips the tab, which
        // leaves text such as "S (sleeping)".
        if (line.starts_with(field + ":")) return line.substr(line.find_first_not_of(" \t", field.size() + 1));
    }
    // A thread that has ended has no status file and gives an empty text as well.
    return "";
}

std::unique_ptr<RZDataBuff> toBuff(const Bytes& bytes) {
    auto buff = std::make_unique<RZDataBuff>(0);
    // The buffer starts with no capacity; the count that setBuff returns becomes its data size.
    buff->setSize(buff->setBuff(bytes));
    return buff;
}

// Each test starts with an open connection that the peer has accepted. The manager is borrowed:
// init creates it and destroy ends it, so the pointer is valid only between SetUp and TearDown.
class Connection : public testing::Test {
protected:
    void SetUp() override {
        RZConnectManager::init();
        manager = RZConnectManager::getManager();
        connect();
    }

    void TearDown() override { RZConnectManager::destroy(); }

    void connect() {
        // On the first call the id is still -1, so closing has to put up with an id that was never
        // opened. Later calls replace the current connection.
        manager->closeConnect(id);
        id = manager->openConnectAddr(LoopbackPeer::kAddress, peer.port());
        ASSERT_GE(id, 0);
        ASSERT_TRUE(peer.accept());
    }

    void post(const Bytes& bytes, bool immediate = false) { manager->pushWriteBuff(id, toBuff(bytes), immediate); }

    Bytes nextFrame() {
        std::unique_ptr<RZDataBuff> buff;
        // A frame that does not come in time gives empty bytes, which show up as a mismatch in the
        // caller's comparison.
        if (!eventually([&] { return (buff = manager->popReadBuff(id)) != nullptr; })) return {};
        Bytes bytes(buff->getData().begin(), buff->getData().end());
        // The bytes are copied out before this, since the pool may hand the buffer to someone
        // else.
        manager->recycleBuff(std::move(buff));
        return bytes;
    }

    LoopbackPeer peer;
    RZConnectManager* manager = nullptr;
    int id = -1;
};

}  // namespace

TEST_F(Connection, SendsOneQueuedRequestPerReply) {
    const std::vector<Bytes> requests = {frame(8, 1), frame(3000, 2), frame(12, 3)};
    EXPECT_FALSE(manager->hasPendingRequest(id));
    for (const Bytes& request : requests) post(request);

    for (const Bytes& request : requests) {
        EXPECT_EQ(peer.receive(request.size()), request);
        // Only the length of an 8-byte reply; its last four bytes follow after the checks.
        peer.send(lengthField(8));
        EXPECT_TRUE(peer.hearsNothing()) << "half a reply must not free the next request";
        EXPECT_TRUE(manager->hasPendingRequest(id));
        peer.send({0, 0, 0, 1});
        EXPECT_EQ(nextFrame().size(), 8u);
    }
    EXPECT_TRUE(eventually([&] { return !manager->hasPendingRequest(); }));
}

TEST_F(Connection, ImmediateFramesDoNotWaitAndNeverCutIntoALongFrame) {
    // Too long for the socket's buffers, so that it is still being sent when the immediate frames are queued.
    const Bytes request = frame(12'000'000);
    const Bytes urgent = frame(8, 9);
    post(request);
    // Once four bytes have arrived, the long frame is known to be under way before the immediate
    // ones are queued.
    Bytes heard = peer.receive(4);
    post(urgent, true);
    post(urgent, true);
    // Takes exactly the rest of the long frame. An immediate frame sent in the middle would shift
    // the bytes and spoil the comparison.
    heard = joined(heard, peer.receive(request.size() - 4));
    EXPECT_TRUE(heard == request);
    EXPECT_EQ(peer.receive(16), joined(urgent, urgent));
}

TEST_F(Connection, DeliversWholeFramesWhereverTheStreamIsSplit) {
    const Bytes first = frame(9, 1);
    const Bytes second = frame(5, 2);
    const Bytes stream = joined(first, second);
    // The stream has 9 + 5 bytes, so the splits fall inside a length, inside a body, on the border
    // at 9 and, at 14, after everything.
    for (size_t split = 1; split <= stream.size(); ++split) {
        peer.send({stream.begin(), stream.begin() + split});
        // Gives the reading thread time to take the first part by itself; without the pause both
        // parts could arrive in a single read.
        std::this_thread::sleep_for(2ms);
        peer.send({stream.begin() + split, stream.end()});
        EXPECT_EQ(nextFrame(), first) << split;
        EXPECT_EQ(nextFrame(), second) << split;
    }

    peer.send(frame(5000));
    EXPECT_EQ(nextFrame(), frame(5000));
}

TEST_F(Connection, APeerThatHangsUpIsLostButItsLastFrameCanBeRead) {
    peer.send(frame(8));
    peer.hangUp();
    ASSERT_TRUE(eventually([&] { return manager->isLoseConnect(id); }));
    // An orderly close counts as a loss but not as an exception.
    EXPECT_FALSE(manager->isException(id));
    EXPECT_EQ(nextFrame(), frame(8));

    post(frame(8));
    // A request posted after the loss will get no reply, and must not stay pending for ever.
    EXPECT_TRUE(eventually([&] { return !manager->hasPendingRequest(id); }));
}

TEST_F(Connection, AResetRaisesBothFlags) {
    peer.reset();
    ASSERT_TRUE(eventually([&] { return manager->isLoseConnect(id); }));
    // Read without waiting, so the exception flag has to be up by the time the loss can be seen.
    EXPECT_TRUE(manager->isException(id));
}

TEST_F(Connection, ABadLengthIsAnException) {
    // A length of 4 would be a frame without a body, and 0 does not even cover the length field.
    // The next two are negative when taken as signed 32-bit numbers, and the last is one over the
    // limit.
    for (const uint32_t length : {0u, 4u, 0xFFFFFFFFu, 0x80000000u, RZConnection::kMaxFrameSize + 1u}) {
        // A flag left by the previous length would satisfy the wait below, so each length gets a
        // new connection.
        connect();
        peer.send(joined(lengthField(length), frame(8)));
        EXPECT_TRUE(eventually([&] { return manager->isException(id); })) << length;
        EXPECT_EQ(manager->popReadBuff(id), nullptr);
    }
}

TEST_F(Connection, ARefusedConnectFailsOrRaisesTheExceptionFlag) {
    peer.stopListening();
    id = manager->openConnectAddr(LoopbackPeer::kAddress, peer.port());
    post(frame(8));
    // The refusal may be known at once, which gives a negative id, or only later, which raises the
    // flag. The post above must cope with both.
    EXPECT_TRUE(id < 0 || eventually([&] { return manager->isException(id); }));
    // This call takes numeric addresses only; a host name needs openConnectHost.
    EXPECT_EQ(manager->openConnectAddr("localhost", peer.port()), -1);
}

TEST_F(Connection, SendsAgainAfterAReopenWithARequestInFlight) {
    RZConnection connection;
    connection.setDelegate(manager);
    ASSERT_GE(connection.openConnectHost("localhost", peer.port()), 0);
    for (uint8_t attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(peer.accept());
        connection.pushWriteBuff(toBuff(frame(8, attempt)), false);
        // No reply ever comes, so this frame stays queued. Reopening must drop it along with the
        // wait for the reply, or the second attempt would not begin with its own frame.
        connection.pushWriteBuff(toBuff(frame(20)), false);
        EXPECT_EQ(peer.receive(8), frame(8, attempt));
        connection.reopenConnect();
    }
}

TEST_F(Connection, AClosedIdAnswersNothing) {
    peer.send(frame(8));
    // The frame sent above may or may not have been read by now; after the close it must not be
    // handed out either way.
    manager->closeConnect(id);
    post(frame(8));
    EXPECT_FALSE(manager->isConnectOpen(id));
    EXPECT_FALSE(manager->isLoseConnect(id));
    EXPECT_EQ(manager->popReadBuff(id), nullptr);
}

TEST_F(Connection, WorksOnADescriptorBeyondTheReachOfSelect) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // Raises the soft limit to the hard one, since the descriptor wanted below may lie above the
    // soft limit.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    // Yields the lowest free descriptor from that number up, or -1 if the limit forbids it. The
    // copy keeps this end open when the original is closed.
    const int high = fcntl(ends[0], F_DUPFD, FD_SETSIZE + 100);
    close(ends[0]);

    if (high >= 0) {
        RZConnection connection;
        connection.setDelegate(manager);
        EXPECT_EQ(connection.openConnectSock(high), high);
        EXPECT_EQ(write(ends[1], frame(8).data(), 8), 8);
        EXPECT_TRUE(eventually([&] { return connection.popReadBuff() != nullptr; }));
    }
    close(ends[1]);
    // Skipping returns from the test, so it comes after the other end has been closed.
    if (high < 0) GTEST_SKIP() << "this process may not have that many descriptors";
}

TEST_F(Connection, UsesNoProcessorWhileItWaits) {
    post(frame(8));
    post(frame(8));
    // One request is now out without a reply and the second is held back, so the connection waits
    // with work in its queue.
    peer.receive(8);
    const std::clock_t before = std::clock();
    std::this_thread::sleep_for(500ms);
    // std::clock counts the processor time of the whole process, including the connection's
    // thread. The limit of 0.01 allows 5 ms in the half second.
    const double share = double(std::clock() - before) / CLOCKS_PER_SEC / 0.5;
    RecordProperty("share", std::to_string(share));
    EXPECT_LT(share, 0.01);
}

TEST_F(Connection, AQueuedFrameWakesTheThreadThatWaits) {
    const std::set<int> before = threadIds();
    connect();
    std::vector<int> started;
    // Both sets are sorted, as set_difference requires. The thread of the connection that
    // connect() closed is in the earlier set only, so just new threads are left.
    std::ranges::set_difference(threadIds(), before, std::back_inserter(started));
    ASSERT_EQ(started.size(), 1u) << "threads started by a connection";
    // With nothing to do the thread sleeps, with no time limit: one that woke on a timer would send late.
    const int thread = started.front();
    ASSERT_TRUE(eventually([&] { return manager->isSettled() && statusOf(thread, "State").starts_with("S"); }));
    // Read only once the thread is asleep, because falling asleep raises this count too.
    const std::string woken = statusOf(thread, "voluntary_ctxt_switches");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(statusOf(thread, "voluntary_ctxt_switches"), woken) << "times woken with nothing to do";

    // So a frame that did not wake it would never leave.
    for (int i = 0; i < 20; ++i) {
        // Makes sure that the frame meets a thread with nothing left to do, not one still busy
        // with the previous round.
        ASSERT_TRUE(eventually([&] { return manager->isSettled(); }));
        post(frame(8, uint8_t(i)));
        ASSERT_EQ(peer.receive(8), frame(8, uint8_t(i))) << "frame " << i;
        // The reply frees the next queued frame.
        peer.send(frame(8));
        ASSERT_FALSE(nextFrame().empty());
    }
}

TEST_F(Connection, ThePoolHandsBackTheLastSmallBufferEmpty) {
    auto first = manager->getReuseBuff();
    auto second = manager->getReuseBuff();
    const RZDataBuff* last = second.get();
    second->setSize(10);
    manager->recycleBuff(std::move(first));
    manager->recycleBuff(std::move(second));
    // Recycled last, yet it must not be the one handed out, since the pool is meant to return
    // small buffers.
    manager->recycleBuff(std::make_unique<RZDataBuff>(5000));

    const auto reused = manager->getReuseBuff();
    EXPECT_EQ(reused.get(), last);
    EXPECT_EQ(reused->getSize(), 0);
}
