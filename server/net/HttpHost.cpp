#include "server/net/HttpHost.h"

#include <httplib.h>

#include <thread>

#include "server/net/EventLoop.h"

namespace server {
namespace {

// A worker serves one connection from its first byte to its last, however slowly it comes, so a few slow clients must
// leave enough of them for the game's own requests.
constexpr size_t kWorkerCount = 16;
// Ends a connection that stops sending, or stops reading what it is sent.
constexpr std::chrono::seconds kTimeout{3};
constexpr int kStatusOk = 200;
constexpr int kStatusNotFound = 404;

// Taken from the raw target: the library's own parser would split raw JSON at '&' and '='.
std::string queryOf(const httplib::Request& request) {
    size_t mark = request.target.find('?');
    return mark == std::string::npos ? "" : httplib::detail::decode_url(request.target.substr(mark + 1), false);
}

}  // namespace

struct HttpHost::State {
    httplib::Server http;
    std::thread thread;
};

HttpHost::HttpHost(std::string contentType, Responder responder) : m_state(std::make_unique<State>()) {
    httplib::Server& http = m_state->http;
    http.new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
    http.set_tcp_nodelay(true);
    http.set_read_timeout(kTimeout);
    http.set_write_timeout(kTimeout);
    http.set_keep_alive_timeout(kTimeout.count());
    // An idle connection kept alive would tie up a worker and hold back stop().
    http.set_keep_alive_max_count(1);
    // The default shares the port with whoever has it already, which hides a second server.
    http.set_socket_options([](socket_t socket) {
        int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    http.set_pre_routing_handler([=](const httplib::Request& request, httplib::Response& response) {
        auto body = request.method == "GET" ? responder(request.path, queryOf(request)) : std::nullopt;
        response.status = body ? kStatusOk : kStatusNotFound;
        if (body) response.set_content(*body, contentType);
        return httplib::Server::HandlerResponse::Handled;
    });
}

HttpHost::~HttpHost() {
    stop();
}

std::optional<uint16_t> HttpHost::bind(uint16_t port) {
    httplib::Server& http = m_state->http;
    if (port != 0) return http.bind_to_port(kLoopbackAddress, port) ? std::optional(port) : std::nullopt;
    int picked = http.bind_to_any_port(kLoopbackAddress);
    return picked > 0 ? std::optional(static_cast<uint16_t>(picked)) : std::nullopt;
}

void HttpHost::start() {
    m_state->thread = std::thread([this] { m_state->http.listen_after_bind(); });
    // A stop() that came before the listener runs would be lost.
    while (!m_state->http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HttpHost::stop() {
    if (!m_state->thread.joinable()) return;
    m_state->http.stop();
    m_state->thread.join();
}

}  // namespace server
