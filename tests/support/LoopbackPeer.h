// The far end of a TCP connection, driven by hand: a listening socket on a free loopback port and the one client
// it accepted last.
#pragma once

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "tests/support/Patience.h"

// Waits for something that another thread brings about, for as long as it takes; true once it holds.
template <typename Condition>
bool eventually(Condition condition) {
    while (!condition()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    return true;
}

class LoopbackPeer {
public:
    using Bytes = std::vector<uint8_t>;
    static constexpr const char* kAddress = "127.0.0.1";

    LoopbackPeer() {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof local;
        auto* address = reinterpret_cast<sockaddr*>(&local);
        if (bind(m_listener, address, size) != 0 || listen(m_listener, 4) != 0) return;
        getsockname(m_listener, address, &size);
        m_port = ntohs(local.sin_port);
    }

    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    ~LoopbackPeer() {
        hangUp();
        stopListening();
    }

    uint16_t port() const { return m_port; }

    bool accept() {
        hangUp();
        if (!isReadable(m_listener, kUntilItComes)) return false;
        m_client = ::accept(m_listener, nullptr, nullptr);
        const int on = 1;
        return setsockopt(m_client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
    }

    void send(const Bytes& bytes) const { ::send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // Exactly `count` bytes, or what came before the client hung up.
    Bytes receive(size_t count) const {
        Bytes bytes(count);
        size_t filled = 0;
        while (filled < count && isReadable(m_client, kUntilItComes)) {
            const ssize_t got = recv(m_client, bytes.data() + filled, count - filled, 0);
            if (got <= 0) break;
            filled += static_cast<size_t>(got);
        }
        bytes.resize(filled);
        return bytes;
    }

    bool hearsNothing() const { return !isReadable(m_client, kQuietMs); }

    void hangUp() { closeSocket(m_client); }
    // Ends the connection as the death of a process with unread data does.
    void reset() {
        const linger abort{1, 0};
        setsockopt(m_client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        hangUp();
    }
    void stopListening() { closeSocket(m_listener); }

private:
    static constexpr int kQuietMs = 40;

    static bool isReadable(int socket, int timeoutMs) {
        pollfd watched{socket, POLLIN, 0};
        return poll(&watched, 1, timeoutMs) > 0;
    }

    static void closeSocket(int& socket) {
        if (socket >= 0) close(socket);
        socket = -1;
    }

    int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    int m_client = -1;
    uint16_t m_port = 0;
};
