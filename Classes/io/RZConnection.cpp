// The main thread's side of a connection.
#include "io/RZConnection.h"

#include "stage/base/Log.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

namespace rzio {

namespace {

constexpr int kBusyFrameCount = 5;

std::optional<uint32_t> resolveHost(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return std::nullopt;
    const uint32_t ip = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return ip;
}

}  // namespace

int RZConnection::openConnect(uint32_t networkOrderIp, uint16_t port) {
    if (isConnectOpen()) return -1;
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        stage::log("failed to create socket");
        return -1;
    }

    // A long frame leaves in pieces, and the last must not wait for the acknowledgement of the others.
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = networkOrderIp;
    if (connect(socket, reinterpret_cast<sockaddr*>(&peer), sizeof peer) != 0 && errno != EINPROGRESS &&
        errno != EAGAIN) {
        std::perror("error");
        close(socket);
        return -1;
    }
    return openConnectSock(socket);
}

int RZConnection::openConnectAddr(const std::string& address, uint16_t port) {
    in_addr ip{};
    if (inet_pton(AF_INET, address.c_str(), &ip) != 1 || openConnect(ip.s_addr, port) < 0) return -1;
    m_address = address;
    m_host.clear();
    m_port = port;
    return m_socket;
}

int RZConnection::openConnectHost(const std::string& host, uint16_t port) {
    const auto ip = resolveHost(host);
    if (!ip) {
        std::fprintf(stderr, "Can't not get info for host: %s\n", host.c_str());
        return -1;
    }
    if (openConnect(*ip, port) < 0) return -1;
    m_host = host;
    m_address.clear();
    m_port = port;
    return m_socket;
}

int RZConnection::openConnectSock(int socket) {
    if (isConnectOpen() || socket < 0) return -1;
    m_socket = socket;
    if (startNetThread() != 0) closeConnect();
    return m_socket;
}

void RZConnection::reopenConnect() {
    closeConnect();
    if (!m_address.empty()) {
        openConnectAddr(m_address, m_port);
    } else if (!m_host.empty()) {
        openConnectHost(m_host, m_port);
    }
}

void RZConnection::closeConnect() {
    if (!isConnectOpen()) return;
    stopNetThread();
    close(m_socket);
    m_socket = -1;
}

bool RZConnection::isBusy() const {
    return m_pendingCount > kBusyFrameCount;
}

bool RZConnection::hasPendingRequest() const {
    // The count is read first: a reply is queued before it is counted, so one of the two always shows it.
    return isAwaitingReply() || !m_received.isEmpty() || !m_arriving.isEmpty();
}

bool RZConnection::isSettled() const {
    if (!m_running) return true;
    // Checked in this order: once nothing is left to read, a thread that waits again has handled what it read.
    pollfd socket{m_socket, POLLIN | POLLRDHUP, 0};
    return poll(&socket, 1, 0) == 0 && m_isPolling;
}

size_t RZConnection::countReceived(const std::function<bool(const RZDataBuff&)>& fits) const {
    return isConnectOpen() ? m_received.count(fits) + m_arriving.count(fits) : 0;
}

void RZConnection::admitArrivals() {
    while (auto frame = m_arriving.pop()) m_received.push(std::move(frame));
}

void RZConnection::pushWriteBuff(std::unique_ptr<RZDataBuff> frame, bool immediate) {
    if (!frame || frame->getSize() == 0 || !isConnectOpen()) return;
    ++m_pendingCount;
    if (!immediate) ++m_unansweredCount;
    outbox(immediate).queue.push(std::move(frame));
    wakeNetThread();
}

std::unique_ptr<RZDataBuff> RZConnection::popReadBuff() {
    return isConnectOpen() ? m_received.pop() : nullptr;
}

int RZConnection::startNetThread() {
    if (m_running) return -1;
    m_exception = false;
    m_lost = false;
    cleanBuff();

    // Set here and not by the thread, so that a stop that comes at once cannot be missed.
    m_running = true;
    m_wakeEvent = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    pthread_t thread{};
    const int error = m_wakeEvent < 0 ? errno : pthread_create(&thread, nullptr, threadFun, this);
    if (error != 0) {
        m_running = false;
        std::fputs("Thread create failed!\n", stderr);
        return error;
    }
    m_thread = thread;
    stage::log("Net thread start!");
    return 0;
}

int RZConnection::stopNetThread() {
    m_running = false;
    if (m_thread) {
        wakeNetThread();
        if (pthread_join(*m_thread, nullptr) != 0) std::fputs("Thread join failed!\n", stderr);
        m_thread.reset();
    }
    if (m_wakeEvent >= 0) close(m_wakeEvent);
    m_wakeEvent = -1;

    cleanBuff();
    m_exception = false;
    m_lost = false;
    return 0;
}

void RZConnection::wakeNetThread() const {
    eventfd_write(m_wakeEvent, 1);
}

void RZConnection::cleanBuff() {
    for (Outbox* box : {&m_normal, &m_immediate}) {
        box->frame.reset();
        box->offset = 0;
        box->queue.clear();
    }
    m_incoming.reset();
    m_expectedLength = 0;
    m_received.clear();
    m_arriving.clear();

    // No answer can come any more to what was sent before.
    m_readyToSend = true;
    m_pendingCount = 0;
    m_unansweredCount = 0;
}

std::optional<uint32_t> RZConnection::codeOf(const RZDataBuff& frame) {
    constexpr int kStart = kLengthFieldSize;
    if (frame.getSize() < kStart + 4) return std::nullopt;
    const uint8_t* bytes = frame.getBuff();
    return uint32_t(bytes[kStart]) << 24 | uint32_t(bytes[kStart + 1]) << 16 | uint32_t(bytes[kStart + 2]) << 8 |
           bytes[kStart + 3];
}

}  // namespace rzio
