// Answers GET requests on the loopback address, from threads of its own. One thread waits on every connection, so slow
// clients hold nothing but their sockets; a few workers make the answers.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/net/EventLoop.h"

namespace server {

class HttpHost {
public:
    // Shared, so that a file sent to many clients at once is held once.
    using Body = std::shared_ptr<const std::string>;

    struct Answer {
        // Nothing for "not found".
        Body body;
        // Work that may take long, such as hashing a password, which then makes the body. It runs on a few threads of
        // its own, so that it delays no other answer, in the order asked, and only while its client is still there.
        std::function<Body()> slowly;
    };

    // Gives the body, or nothing for "not found". The path and the query come percent-decoded. Runs on several workers
    // at once.
    using Responder = std::function<std::optional<std::string>(const std::string& path, const std::string& query)>;
    using Handler = std::function<Answer(const std::string& path, const std::string& query)>;

    HttpHost(std::string contentType, Responder responder);
    // A reader that takes none of its answer for the stall time-out has stopped, and is closed.
    HttpHost(std::string contentType, Handler handler,
             std::chrono::milliseconds stallTimeout = ConnectionLimits{}.writeTimeout);
    ~HttpHost();

    // Port 0 picks a free one; an inherited listening socket is taken as it is. Gives the port.
    std::optional<uint16_t> bind(uint16_t port, int inherited = -1);
    void start();
    // At once: answers not yet begun are dropped.
    void stop();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace server
