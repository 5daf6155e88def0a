// One TCP connection and the thread that serves it. The main thread queues frames, pops the frames that have
// arrived and polls the flags. A frame starts with its own length, a big-endian i32 that counts itself.
//
// One normal frame is in flight at a time: the next leaves when any frame has arrived. Immediate frames don't wait.
#pragma once

#include "io/RZFrameQueue.h"

#include <pthread.h>
#include <atomic>
#include <optional>
#include <string>

namespace rzio {

class RZConnDelegate;

class RZConnection {
public:
    static constexpr int kLengthFieldSize = 4;
    static constexpr int kMaxFrameSize = 16 * 1024 * 1024;

    // The command code of a whole frame: the big-endian word after its length field.
    static std::optional<uint32_t> codeOf(const RZDataBuff& frame);

    RZConnection() = default;
    RZConnection(const RZConnection&) = delete;
    RZConnection& operator=(const RZConnection&) = delete;
    ~RZConnection() { closeConnect(); }

    void setDelegate(RZConnDelegate* delegate) { m_delegate = delegate; }
    int getSockId() const { return m_socket; }

    // The socket, or -1. The connect may still be under way; if it fails, `isException` turns true.
    int openConnect(uint32_t networkOrderIp, uint16_t port);
    int openConnectAddr(const std::string& address, uint16_t port);
    int openConnectHost(const std::string& host, uint16_t port);
    // Takes over a socket that is already connected, and closes it on failure.
    int openConnectSock(int socket);
    void reopenConnect();
    void closeConnect();

    bool isConnectOpen() const { return m_socket >= 0; }
    // A socket error, or a frame length that cannot be right.
    bool isException() const { return m_exception; }
    // The peer closed the connection, or nothing more can be received.
    bool isLoseConnect() const { return m_lost; }
    bool isBusy() const;
    // True while a normal frame is queued or unanswered on a sound connection, or a frame waits to be popped.
    bool hasPendingRequest() const;
    // The first half of that: the peer still owes an answer.
    bool isAwaitingReply() const { return m_unansweredCount > 0 && m_running; }

    // Whether all that the peer has sent so far, and its hang-up, has been taken in: the thread waits with nothing to
    // read, or has ended.
    bool isSettled() const;
    // The received frames, not yet popped, that fit.
    size_t countReceived(const std::function<bool(const RZDataBuff&)>& fits) const;
    // The normal frames that fit and wait behind the one in flight, not yet begun.
    size_t countUnsent(const std::function<bool(const RZDataBuff&)>& fits) const { return m_normal.queue.count(fits); }
    // For a caller that steps the game by hand: frames that arrive are held until it admits them, so that a frame of
    // the game sees what came before it began and nothing that came while it ran.
    static void setHoldsArrivals(bool holds) { sm_holdsArrivals = holds; }
    void admitArrivals();

    void pushWriteBuff(std::unique_ptr<RZDataBuff> frame, bool immediate);
    // The oldest frame received, length field included, or null.
    std::unique_ptr<RZDataBuff> popReadBuff();

private:
    struct Outbox {
        RZFrameQueue queue;
        std::unique_ptr<RZDataBuff> frame;  // The one being sent.
        int offset = 0;

        bool hasWork() const { return frame || !queue.isEmpty(); }
    };

    int startNetThread();
    int stopNetThread();
    void wakeNetThread() const;
    void cleanBuff();
    Outbox& outbox(bool immediate) { return immediate ? m_immediate : m_normal; }

    // The network thread, in RZConnectionThread.cpp.
    static void* threadFun(void* connection);
    void update();
    int selectConnect();
    bool isError() const;
    bool readable() const;
    bool writeable() const;
    int readData();
    bool acceptLengthField();
    int handleReadError(int code);
    void pushReadBuff(std::unique_ptr<RZDataBuff> frame);
    void writeData(bool immediate);
    void handleWriteError(int code);
    std::unique_ptr<RZDataBuff> popWriteBuff(bool immediate);
    int _readData(RZDataBuff& buff, int count) const;
    int _writeData(const RZDataBuff& buff, int offset, int count) const;

    // Changed only while no network thread runs.
    std::string m_address;
    std::string m_host;
    uint16_t m_port = 0;
    int m_socket = -1;
    int m_wakeEvent = -1;
    std::optional<pthread_t> m_thread;
    RZConnDelegate* m_delegate = nullptr;

    // The network thread's own while it runs, apart from the queues.
    Outbox m_normal;
    Outbox m_immediate;
    RZFrameQueue m_received;
    RZFrameQueue m_arriving;
    static inline std::atomic<bool> sm_holdsArrivals = false;
    std::unique_ptr<RZDataBuff> m_incoming;
    int m_expectedLength = 0;
    int m_socketEvents = 0;
    bool m_readyToSend = true;

    std::atomic<int> m_pendingCount = 0;
    std::atomic<int> m_unansweredCount = 0;
    std::atomic<bool> m_running = false;
    std::atomic<bool> m_isPolling = false;
    std::atomic<bool> m_exception = false;
    std::atomic<bool> m_lost = false;
};

}  // namespace rzio
