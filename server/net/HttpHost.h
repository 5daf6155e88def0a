// Answers GET requests on the loopback address, from threads of its own. One thread waits on every connection, so slow
// clients hold nothing but their sockets; a few workers make the answers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace server {

class HttpHost {
public:
    // Gives the body, or nothing for "not found". The path and the query come percent-decoded. Runs on several workers
    // at once.
    using Responder = std::function<std::optional<std::string>(const std::string& path, const std::string& query)>;

    HttpHost(std::string contentType, Responder responder);
    ~HttpHost();

    // Port 0 picks a free one; gives the port.
    std::optional<uint16_t> bind(uint16_t port);
    void start();
    void stop();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace server
