#include "server/net/HttpHost.h"

#include <sys/resource.h>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/thread_pool.hpp>
#include <asio/write.hpp>

#include <algorithm>
#include <atomic>
#include <list>
#include <span>
#include <thread>

#include "server/net/EventLoop.h"
#include "server/net/Listening.h"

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
// Per host, however many descriptors the process may open. Both hosts together must stay within the 256 descriptors
// that the framed ports leave free, with room for the storage.
constexpr size_t kMostConnections = 64;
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

// The head alone: the body is sent from where it lies, since a download may be large and shared.
std::string head(Status status, const std::string& contentType, size_t bodySize) {
    std::string text = "HTTP/1.1 " + std::to_string(status.code) + " " + status.reason + "\r\n";
    if (status.code == kOk.code) text += "Content-Type: " + contentType + "\r\n";
    return text + "Content-Length: " + std::to_string(bodySize) + "\r\nConnection: close\r\n\r\n";
}

struct Response {
    std::string head;
    HttpHost::Body body;
};

Response response(Status status, const std::string& contentType, HttpHost::Body body = nullptr) {
    const size_t size = body ? body->size() : 0;
    return {head(status, contentType, size), std::move(body)};
}

// Past this many, logins that must hash are refused at once rather than kept waiting behind the others.
constexpr size_t kMaxSlowJobs = 32;
// As many as may hash at once: each hash takes a core and tens of megabytes for a while.
constexpr size_t kSlowWorkerCount = 2;

struct Answerer {
    std::string contentType;
    HttpHost::Handler handler;

    struct Decoded {
        std::string path;
        std::string query;
    };

    static Decoded decoded(const Request& request) {
        const size_t mark = request.target.find('?');
        return {percentDecoded(std::string_view(request.target).substr(0, mark)),
                mark == std::string::npos ? "" : percentDecoded(std::string_view(request.target).substr(mark + 1))};
    }

    Response finished(const HttpHost::Body& body) const {
        return body ? response(kOk, contentType, body) : response(kNotFound, contentType);
    }

    // Exceptions become a server error.
    template <typename Work>
    Response guarded(Work work) const {
        try {
            return work();
        } catch (const std::exception&) {
            return response(kServerError, contentType);
        }
    }
};

// The connections of one host, all on its thread.
class HttpConnection;
struct Lanes {
    const Answerer& answerer;
    asio::thread_pool& workers;
    asio::thread_pool& slowWorkers;
    std::atomic<size_t>& slowJobs;
    // Those that a newcomer may replace, the first first: those that have not asked and have sent nothing for longest,
    // and those that are done.
    std::list<HttpConnection*> replaceable;
    size_t open = 0;
    size_t maxOpen = 0;
};

// One request and its answer. It lives on the host's thread, but for the answer, which a worker makes.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(tcp::socket socket, Lanes& lanes)
        : m_socket(std::move(socket)), m_timer(m_socket.get_executor()), m_lanes(lanes) {
        ++m_lanes.open;
    }
    ~HttpConnection() { leaveReplaceable(); }

    void start() {
        asio::error_code ignored;
        m_socket.set_option(tcp::no_delay(true), ignored);
        m_lanes.replaceable.push_back(this);
        m_place = std::prev(m_lanes.replaceable.end());
        limitTo(kHeadDeadline);
        readMore();
    }

    void close() {
        asio::error_code ignored;
        m_timer.cancel();
        leaveReplaceable();
        if (!m_socket.is_open()) return;
        m_socket.close(ignored);
        --m_lanes.open;
    }

private:
    void readMore() {
        m_socket.async_read_some(
            asio::buffer(m_piece), [this, self = shared_from_this()](asio::error_code error, size_t size) {
                if (error) return close();
                m_received.append(m_piece.data(), size);
                // Bytes keep it from being the next one replaced.
                if (m_place) m_lanes.replaceable.splice(m_lanes.replaceable.end(), m_lanes.replaceable, *m_place);
                takeHead();
            });
    }

    void takeHead() {
        const auto end = headEnd(m_received);
        if (!end) return m_received.size() > kMaxHeadSize ? answer(std::nullopt) : readMore();
        m_received = std::string(m_received, 0, *end);
        answer(requestIn(m_received));
    }

    void answer(const std::optional<Request>& request) {
        m_timer.cancel();
        leaveReplaceable();
        m_received.clear();
        m_received.shrink_to_fit();
        watchPeer();
        const Answerer& answerer = m_lanes.answerer;
        if (!request) return send(response(kBadRequest, answerer.contentType));
        if (request->method != "GET") return send(response(kNotFound, answerer.contentType));
        asio::post(m_lanes.workers, [self = shared_from_this(), request = *request] {
            if (self->m_isGone) return;
            std::function<HttpHost::Body()> slowly;
            Response text = self->m_lanes.answerer.guarded([&] {
                auto [path, query] = Answerer::decoded(request);
                HttpHost::Answer answer = self->m_lanes.answerer.handler(path, query);
                slowly = std::move(answer.slowly);
                return self->m_lanes.answerer.finished(answer.body);
            });
            if (slowly && self->m_lanes.slowJobs.fetch_add(1) < kMaxSlowJobs) return self->later(std::move(slowly));
            if (slowly) --self->m_lanes.slowJobs;
            self->sendFromWorker(std::move(text));
        });
    }

    void later(std::function<HttpHost::Body()> slowly) {
        asio::post(m_lanes.slowWorkers, [self = shared_from_this(), slowly = std::move(slowly)] {
            // A client that has left needs no hash.
            if (self->m_isGone) {
                --self->m_lanes.slowJobs;
                return;
            }
            Response text = self->m_lanes.answerer.guarded([&] { return self->m_lanes.answerer.finished(slowly()); });
            --self->m_lanes.slowJobs;
            self->sendFromWorker(std::move(text));
        });
    }

    void sendFromWorker(Response text) {
        asio::post(m_socket.get_executor(),
                   [self = shared_from_this(), text = std::move(text)]() mutable { self->send(std::move(text)); });
    }

    // Reads, and drops, whatever comes after the head, so that a client that leaves while its answer is made is
    // noticed, and one that sends more is not reset.
    void watchPeer() {
        m_socket.async_read_some(asio::buffer(m_piece),
                                 [this, self = shared_from_this()](asio::error_code error, size_t) {
                                     if (!error) return watchPeer();
                                     m_hasEnded = true;
                                     if (m_isAnswered) return close();
                                     if (m_unsent.head.empty()) {
                                         m_isGone = true;
                                         close();
                                     }
                                 });
    }

    void send(Response text) {
        if (!m_socket.is_open()) return;
        m_unsent = std::move(text);
        m_sent = 0;
        sendMore();
    }

    size_t total() const { return m_unsent.head.size() + (m_unsent.body ? m_unsent.body->size() : 0); }

    void sendMore() {
        if (m_sent == total()) return finish();
        limitTo(kWriteTimeout);
        std::array<asio::const_buffer, 2>& pieces = m_pieces;
        size_t count = 0;
        size_t room = kWritePieceSize;
        size_t at = m_sent;
        for (std::string_view part :
             {std::string_view(m_unsent.head), m_unsent.body ? std::string_view(*m_unsent.body) : std::string_view()}) {
            if (at >= part.size()) {
                at -= part.size();
                continue;
            }
            const size_t size = std::min(room, part.size() - at);
            if (size == 0) break;
            pieces[count++] = asio::buffer(part.data() + at, size);
            room -= size;
            at = 0;
        }
        asio::async_write(m_socket, std::span(pieces.data(), count),
                          [this, self = shared_from_this()](asio::error_code error, size_t written) {
                              if (error) return close();
                              m_sent += written;
                              sendMore();
                          });
    }

    // Closing with bytes unread would reset the connection and lose the end of the answer, so the peer is left to
    // close first, within the usual time-out.
    void finish() {
        m_isAnswered = true;
        m_unsent = {};
        asio::error_code ignored;
        m_socket.shutdown(tcp::socket::shutdown_send, ignored);
        if (m_hasEnded) return close();
        // Behind those that have not asked, since closing it now could cut off the end of its answer.
        m_lanes.replaceable.push_back(this);
        m_place = std::prev(m_lanes.replaceable.end());
        limitTo(kWriteTimeout);
    }

    // Replaces the earlier limit.
    void limitTo(std::chrono::steady_clock::duration limit) {
        m_timer.expires_after(limit);
        m_timer.async_wait([this, self = shared_from_this()](asio::error_code error) {
            if (!error) close();
        });
    }

    void leaveReplaceable() {
        if (!m_place) return;
        m_lanes.replaceable.erase(*m_place);
        m_place.reset();
    }

    tcp::socket m_socket;
    asio::steady_timer m_timer;
    Lanes& m_lanes;
    std::optional<std::list<HttpConnection*>::iterator> m_place;
    std::array<char, kReadSize> m_piece{};
    std::string m_received;
    Response m_unsent;
    size_t m_sent = 0;
    // The write holds on to them.
    std::array<asio::const_buffer, 2> m_pieces;
    // Read by the workers.
    std::atomic<bool> m_isGone = false;
    bool m_hasEnded = false;
    bool m_isAnswered = false;
};

// Leaves most of the descriptors to the framed ports, and some to the storage, whatever this host is sent.
size_t connectionCap() {
    rlimit limit{};
    const rlim_t files = getrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : 1024;
    return std::clamp<size_t>(files / 16, 4, kMostConnections);
}

}  // namespace

// The answerer and the lanes outlive the context, whose pending handlers hold connections that use them; the workers'
// abandoned jobs are dropped before the context, since they hold its sockets.
struct HttpHost::State {
    explicit State(Answerer answerer) : answerer(std::move(answerer)) {}

    void accept() {
        acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            if (error) {
                backOff.expires_after(kAcceptBackOff);
                return backOff.async_wait([this](asio::error_code waitError) {
                    if (!waitError) accept();
                });
            }
            // At the cap, a newcomer takes the place of the oldest that is done or has not yet asked.
            if (lanes.open >= lanes.maxOpen && !lanes.replaceable.empty()) lanes.replaceable.front()->close();
            if (lanes.open < lanes.maxOpen) {
                std::make_shared<HttpConnection>(std::move(socket), lanes)->start();
            } else {
                asio::error_code ignored;
                socket.close(ignored);
            }
            accept();
        });
    }

    Answerer answerer;
    std::atomic<size_t> slowJobs = 0;
    Lanes lanes{answerer, workers, slowWorkers, slowJobs, {}, 0, connectionCap()};
    asio::io_context context;
    asio::thread_pool workers{kWorkerCount};
    asio::thread_pool slowWorkers{kSlowWorkerCount};
    tcp::acceptor acceptor{context};
    asio::steady_timer backOff{context};
    std::thread thread;
};

HttpHost::HttpHost(std::string contentType, Handler handler)
    : m_state(std::make_unique<State>(Answerer{std::move(contentType), std::move(handler)})) {}

HttpHost::HttpHost(std::string contentType, Responder responder)
    : HttpHost(std::move(contentType),
               [responder = std::move(responder)](const std::string& path, const std::string& query) {
                   auto body = responder(path, query);
                   return Answer{body ? std::make_shared<const std::string>(std::move(*body)) : nullptr, nullptr};
               }) {}

HttpHost::~HttpHost() {
    stop();
}

std::optional<uint16_t> HttpHost::bind(uint16_t port, int inherited) {
    return openAcceptor(m_state->acceptor, port, inherited);
}

void HttpHost::start() {
    m_state->accept();
    m_state->thread = std::thread([this] { m_state->context.run(); });
}

// Answers that workers are still making are finished, but not sent; those not begun are dropped.
void HttpHost::stop() {
    if (!m_state->thread.joinable()) return;
    m_state->context.stop();
    m_state->thread.join();
    for (asio::thread_pool* pool : {&m_state->workers, &m_state->slowWorkers}) {
        pool->stop();
        pool->join();
    }
}

}  // namespace server
