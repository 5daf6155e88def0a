#include "server/net/HttpHost.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/thread_pool.hpp>
#include <asio/write.hpp>
#include <thread>

#include "server/net/EventLoop.h"

namespace server {
namespace {

using asio::ip::tcp;

// However slowly a request's head comes, it must be whole by then, so trickling bytes cannot keep a connection.
constexpr std::chrono::seconds kHeadDeadline{3};
// Ends a connection that stops reading what it is sent.
constexpr std::chrono::seconds kWriteTimeout{3};
// Far more than a login's query needs, percent-encoded.
constexpr size_t kMaxHeadSize = 16 * 1024;
constexpr size_t kReadSize = 4096;
// The write time-out counts from each piece, so that a large download on a busy machine is not cut short.
constexpr size_t kWritePieceSize = 64 * 1024;
// Connections wait on the sockets, so the workers run only the responder; a login waits there for the loop.
constexpr size_t kWorkerCount = 4;
// An accept that failed, say for want of descriptors, would fail again at once.
constexpr std::chrono::milliseconds kAcceptBackOff{100};

struct Status {
    int code;
    const char* reason;
};
constexpr Status kOk{200, "OK"};
constexpr Status kBadRequest{400, "Bad Request"};
constexpr Status kNotFound{404, "Not Found"};
constexpr Status kServerError{500, "Internal Server Error"};

struct Request {
    std::string method;
    std::string target;
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "+" stays itself: a raw JSON query may hold one.
std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (size_t at = 0; at < text.size(); ++at) {
        const int high = at + 2 < text.size() && text[at] == '%' ? hexDigit(text[at + 1]) : -1;
        const int low = high < 0 ? -1 : hexDigit(text[at + 2]);
        if (low < 0) {
            decoded += text[at];
            continue;
        }
        decoded += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return decoded;
}

// Where the head ends, blank line included; lines may end in a bare line feed.
std::optional<size_t> headEnd(std::string_view received) {
    for (size_t at = received.find('\n'); at != std::string_view::npos; at = received.find('\n', at + 1)) {
        if (at + 1 < received.size() && received[at + 1] == '\n') return at + 2;
        if (at + 2 < received.size() && received[at + 1] == '\r' && received[at + 2] == '\n') return at + 3;
    }
    return std::nullopt;
}

// Only the request line matters: every answer closes its connection, and the hosts read no header.
std::optional<Request> requestIn(std::string_view head) {
    const std::string_view line = head.substr(0, head.find_first_of("\r\n"));
    const size_t methodEnd = line.find(' ');
    const size_t targetEnd = line.rfind(' ');
    if (methodEnd == std::string_view::npos || targetEnd <= methodEnd + 1 ||
        !line.substr(targetEnd).starts_with(" HTTP/"))
        return std::nullopt;
    return Request{std::string(line.substr(0, methodEnd)),
                   std::string(line.substr(methodEnd + 1, targetEnd - methodEnd - 1))};
}

std::string response(Status status, const std::string& contentType, const std::string& body) {
    std::string text = "HTTP/1.1 " + std::to_string(status.code) + " " + status.reason + "\r\n";
    if (status.code == kOk.code) text += "Content-Type: " + contentType + "\r\n";
    return text + "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

struct Answerer {
    std::string contentType;
    HttpHost::Responder responder;

    std::string answer(const Request& request) const {
        if (request.method != "GET") return response(kNotFound, contentType, "");
        const size_t mark = request.target.find('?');
        const std::string path = percentDecoded(std::string_view(request.target).substr(0, mark));
        const std::string query =
            mark == std::string::npos ? "" : percentDecoded(std::string_view(request.target).substr(mark + 1));
        try {
            auto body = responder(path, query);
            return body ? response(kOk, contentType, *body) : response(kNotFound, contentType, "");
        } catch (const std::exception&) {
            return response(kServerError, contentType, "");
        }
    }
};

// One request and its answer. It lives on the host's thread, but for the answer, which a worker makes.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(tcp::socket socket, const Answerer& answerer, asio::thread_pool& workers)
        : m_socket(std::move(socket)), m_timer(m_socket.get_executor()), m_answerer(answerer), m_workers(workers) {}

    void start() {
        asio::error_code ignored;
        m_socket.set_option(tcp::no_delay(true), ignored);
        limitTo(kHeadDeadline);
        readMore();
    }

private:
    void readMore() {
        m_socket.async_read_some(asio::buffer(m_piece),
                                 [this, self = shared_from_this()](asio::error_code error, size_t size) {
                                     if (error) return close();
                                     m_received.append(m_piece.data(), size);
                                     takeHead();
                                 });
    }

    void takeHead() {
        const auto end = headEnd(m_received);
        if (!end) return m_received.size() > kMaxHeadSize ? answer(std::nullopt) : readMore();
        m_received.resize(*end);
        answer(requestIn(m_received));
    }

    void answer(const std::optional<Request>& request) {
        m_timer.cancel();
        if (!request) return send(response(kBadRequest, m_answerer.contentType, ""));
        asio::post(m_workers, [self = shared_from_this(), home = m_socket.get_executor(), request = *request] {
            std::string text = self->m_answerer.answer(request);
            asio::post(home, [self, text = std::move(text)]() mutable { self->send(std::move(text)); });
        });
    }

    void send(std::string text) {
        m_unsent = std::move(text);
        m_sent = 0;
        sendMore();
    }

    void sendMore() {
        if (m_sent == m_unsent.size()) {
            asio::error_code ignored;
            m_socket.shutdown(tcp::socket::shutdown_send, ignored);
            return close();
        }
        limitTo(kWriteTimeout);
        const size_t size = std::min(kWritePieceSize, m_unsent.size() - m_sent);
        asio::async_write(m_socket, asio::buffer(m_unsent.data() + m_sent, size),
                          [this, self = shared_from_this()](asio::error_code error, size_t written) {
                              if (error) return close();
                              m_sent += written;
                              sendMore();
                          });
    }

    // Replaces the earlier limit.
    void limitTo(std::chrono::steady_clock::duration limit) {
        m_timer.expires_after(limit);
        m_timer.async_wait([this, self = shared_from_this()](asio::error_code error) {
            if (!error) close();
        });
    }

    void close() {
        asio::error_code ignored;
        m_timer.cancel();
        m_socket.close(ignored);
    }

    tcp::socket m_socket;
    asio::steady_timer m_timer;
    const Answerer& m_answerer;
    asio::thread_pool& m_workers;
    std::array<char, kReadSize> m_piece{};
    std::string m_received;
    std::string m_unsent;
    size_t m_sent = 0;
};

}  // namespace

// The answerer and the workers outlive the context, whose pending handlers hold connections that use them.
struct HttpHost::State {
    void accept() {
        acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            if (error) {
                backOff.expires_after(kAcceptBackOff);
                return backOff.async_wait([this](asio::error_code waitError) {
                    if (!waitError) accept();
                });
            }
            std::make_shared<HttpConnection>(std::move(socket), answerer, workers)->start();
            accept();
        });
    }

    Answerer answerer;
    asio::thread_pool workers{kWorkerCount};
    asio::io_context context;
    tcp::acceptor acceptor{context};
    asio::steady_timer backOff{context};
    std::thread thread;
};

HttpHost::HttpHost(std::string contentType, Responder responder)
    : m_state(std::make_unique<State>(Answerer{std::move(contentType), std::move(responder)})) {}

HttpHost::~HttpHost() {
    stop();
}

std::optional<uint16_t> HttpHost::bind(uint16_t port) {
    tcp::acceptor& acceptor = m_state->acceptor;
    asio::error_code error;
    acceptor.open(tcp::v4(), error);
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind({asio::ip::make_address_v4(kLoopbackAddress), port}, error);
    if (!error) acceptor.listen(tcp::acceptor::max_listen_connections, error);
    if (!error) port = acceptor.local_endpoint(error).port();
    if (!error) return port;
    asio::error_code ignored;
    acceptor.close(ignored);
    return std::nullopt;
}

void HttpHost::start() {
    m_state->accept();
    m_state->thread = std::thread([this] { m_state->context.run(); });
}

// Answers that workers are still making are finished, but not sent.
void HttpHost::stop() {
    if (!m_state->thread.joinable()) return;
    m_state->context.stop();
    m_state->thread.join();
    m_state->workers.join();
}

}  // namespace server
