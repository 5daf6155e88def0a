// An HTTP server on the loopback address that answers every request with one status and one body.
#pragma once

#include <httplib.h>

#include <string>
#include <thread>

#include "stage/base/Log.h"
#include "tests/support/LoopbackPeer.h"

class FixedReplyServer {
public:
    FixedReplyServer(int status, const std::string& body) {
        m_http.Get(".*", [status, body](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        });
        m_port = m_http.bind_to_any_port(LoopbackPeer::kAddress);
        m_serving = std::thread([this] { m_http.listen_after_bind(); });
    }

    ~FixedReplyServer() {
        // A stop before the loop has begun would not end it; without a port, it ends at once.
        if (m_port > 0) eventually([this] { return m_http.is_running(); });
        m_http.stop();
        m_serving.join();
    }

    FixedReplyServer(const FixedReplyServer&) = delete;
    FixedReplyServer& operator=(const FixedReplyServer&) = delete;

    std::string host() const { return stage::format("%s:%d", LoopbackPeer::kAddress, m_port); }

private:
    httplib::Server m_http;
    int m_port = 0;
    std::thread m_serving;
};
