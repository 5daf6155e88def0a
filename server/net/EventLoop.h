// The one thread on which all of the server's state is touched, with its sockets and timers.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "server/net/Connection.h"

namespace server {

inline constexpr char kLoopbackAddress[] = "127.0.0.1";

struct ConnectionLimits {
    // The game connects before it loads its configuration, and enters only after that, which a slow or busy device may
    // take long over. At the limit, the oldest connection that has not entered gives way to a newcomer anyway.
    std::chrono::milliseconds entryTimeout = std::chrono::minutes(2);
    // A peer that takes none of its replies for this long has stopped reading.
    std::chrono::milliseconds writeTimeout = std::chrono::seconds(30);
    // Replies queued for one connection, and for all the connections of all ports together.
    size_t unsentBytes = 4 << 20;
    size_t unsentBytesInAll = 64 << 20;
};

class EventLoop {
public:
    explicit EventLoop(const ConnectionLimits& limits = {});
    ~EventLoop();

    // Before start(): accepts framed connections on the loopback address, or on an inherited listening socket. Port 0
    // picks a free one; gives the port.
    std::optional<uint16_t> listen(uint16_t port, FrameService& service, int inherited = -1);
    void start();
    void stop();

    // From another thread, between start() and stop(): runs the task on the loop and waits for it. What the task
    // throws is thrown here.
    void call(const std::function<void()>& task);
    void after(std::chrono::milliseconds delay, std::function<void()> task);
    void closeConnections(const FrameService& service);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace server
