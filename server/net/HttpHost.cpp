#include "server/net/HttpHost.h"

#include <linux/sockios.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/thread_pool.hpp>
#include <asio/write.hpp>

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <span>
#include <thread>

#include "server/net/EventLoop.h"
#include "server/net/Listening.h"

namespace server {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

// However slowly a request's head comes, it must be whole by then, so trickling bytes cannot keep a connection.
constexpr std::chrono::seconds kHeadDeadline{3};
// How often a reader is looked at while its answer goes: by the bytes that its side has taken, since the kernel takes
// the answer in large pieces, and a slow reader may take one for longer than the time-out.
constexpr std::chrono::seconds kProgressCheck{1};
// Some readers, such as those that keep to a rate, take all that has come at once and then nothing for a while, which
// may be longer than the time-out: a reader that has taken at least this many bytes a second since its answer began is
// never cut off.
constexpr double kSlowestPace = 4 << 10;
// Once the kernel holds the whole answer, the first look at whether the reader has taken it all; the looks grow further
// apart up to the one above.
constexpr std::chrono::milliseconds kFirstDeliveryCheck{10};
// Once its answer is sent, the peer has this long to close first.
constexpr std::chrono::seconds kCloseWait{3};
// Far more than a login's query needs, percent-encoded.
constexpr size_t kMaxHeadSize = 16 * 1024;
constexpr size_t kReadSize = 4096;
// Connections wait on the sockets, so the workers run only the responder; a login waits there for the loop.
constexpr size_t kWorkerCount = 4;
// Per host, however many descriptors the process may open, and as many again for the long answers, which only the
// package host sends. Both hosts together must stay within the 256 descriptors that the framed ports leave free, with
// room for the storage.
constexpr size_t kMostConnections = 64;
// At the cap, those beyond wait in the backlog; a connection that has sent nothing for this long, or whose answer has
// been sent that long ago, gives way to them. Far longer than a client takes between connecting and asking.
constexpr std::chrono::milliseconds kGiveWayAfter{100};
// A connection is taken once its client has sent something, or after this long: idle crowds then wait in the kernel
// and take none of the places.
constexpr std::chrono::seconds kIdleKeptOut{3};
// An accept that failed, say for want of descriptors, would fail again at once.
constexpr std::chrono::milliseconds kAcceptBackOff{100};
// Every answer begins so, whatever its status; a few bytes of it tell whether the client is still there.
constexpr std::string_view kAnswerStart = "HTTP/1.1 ";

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
    std::string text = std::string(kAnswerStart) + std::to_string(status.code) + " " + status.reason + "\r\n";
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
    // Those that may give way, in the order of their last deed: those that have not asked, since they last sent a
    // byte, and those that are done, since their answer was sent.
    std::list<HttpConnection*> replaceable;
    size_t open = 0;
    size_t maxOpen = 0;
    // A connection has closed, or may give way.
    std::function<void()> changed;
    // A reader that takes none of its answer for this long has stopped.
    Clock::duration stallTimeout;
    // Connections whose answer the kernel could not take at once, such as slow downloads: they have places of their
    // own, as many as the others, so that readers however slow never hold back the others.
    size_t sending = 0;

    bool isFull() const { return open - sending >= maxOpen; }
};

// One request and its answer. It lives on the host's thread, but for the answer, which a worker makes.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(tcp::socket socket, Lanes& lanes)
        : m_socket(std::move(socket)),
          m_timer(m_socket.get_executor()),
          m_lanes(lanes),
          m_descriptor(m_socket.native_handle()) {
        ++m_lanes.open;
    }
    ~HttpConnection() { leaveReplaceable(); }

    void start() {
        asio::error_code ignored;
        m_socket.set_option(tcp::no_delay(true), ignored);
        joinReplaceable();
        limitTo(kHeadDeadline);
        readMore();
    }

    Clock::time_point givesWayAt() const { return m_since + kGiveWayAfter; }

    void close() {
        asio::error_code ignored;
        m_timer.cancel();
        leaveReplaceable();
        if (!m_socket.is_open()) return;
        {
            std::lock_guard lock(m_descriptorLock);
            m_descriptor = -1;
        }
        m_socket.close(ignored);
        --m_lanes.open;
        if (std::exchange(m_isSending, false)) --m_lanes.sending;
        m_lanes.changed();
    }

private:
    void readMore() {
        m_socket.async_read_some(
            asio::buffer(m_piece), [this, self = shared_from_this()](asio::error_code error, size_t size) {
                if (error) return close();
                m_received.append(m_piece.data(), size);
                // Bytes keep it from being the next one to give way.
                m_since = Clock::now();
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
            if (self->hasLeft()) return;
            std::function<HttpHost::Body()> slowly;
            Response text = self->m_lanes.answerer.guarded([&] {
                auto [path, query] = Answerer::decoded(request);
                HttpHost::Answer answer = self->m_lanes.answerer.handler(path, query);
                slowly = std::move(answer.slowly);
                return self->m_lanes.answerer.finished(answer.body);
            });
            if (slowly) return self->later(std::move(slowly));
            self->sendFromWorker(std::move(text));
        });
    }

    // In the order asked; the connection cap bounds the queue.
    void later(std::function<HttpHost::Body()> slowly) {
        asio::post(m_lanes.slowWorkers, [self = shared_from_this(), slowly = std::move(slowly)] {
            // A client that has left needs no hash.
            if (self->hasLeft()) return;
            Response text = self->m_lanes.answerer.guarded([&] { return self->m_lanes.answerer.finished(slowly()); });
            self->sendFromWorker(std::move(text));
        });
    }

    // On a worker, before work for the client: the host's thread may not yet have seen it go, and then closes it.
    bool hasLeft() {
        if (m_isGone) return true;
        if (peerRemains()) return false;
        asio::post(m_socket.get_executor(), [self = shared_from_this()] { self->close(); });
        return true;
    }

    // Whether the client can still read its answer; from any thread. One that has stopped sending has either left or
    // only finished asking: a closed socket answers the first bytes of the answer with a reset, a half-closed one takes
    // them.
    bool peerRemains() {
        std::lock_guard lock(m_descriptorLock);
        if (m_descriptor < 0) return false;
        pollfd peer{m_descriptor, POLLRDHUP, 0};
        if (poll(&peer, 1, 0) < 0) return true;
        if (peer.revents & (POLLERR | POLLHUP)) return false;
        if (!(peer.revents & POLLRDHUP) || m_isProbed) return true;
        if (::send(m_descriptor, kAnswerStart.data(), kAnswerStart.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t>(kAnswerStart.size()))
            return false;
        m_isProbed = true;
        return poll(&peer, 1, 0) < 0 || !(peer.revents & (POLLERR | POLLHUP));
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
                                     // One that only shut its sending side may still be taking the end.
                                     if (m_isAnswered) {
                                         if (m_isLetGo || error != asio::error::eof) close();
                                         return;
                                     }
                                     // A client that only shut its sending side still waits for its answer.
                                     if (m_unsent.head.empty() && (error != asio::error::eof || !peerRemains())) {
                                         m_isGone = true;
                                         close();
                                     }
                                 });
    }

    void send(Response text) {
        if (!m_socket.is_open()) return;
        m_unsent = std::move(text);
        m_sent = m_isProbed ? kAnswerStart.size() : 0;
        m_delivered = delivered(unacknowledged());
        m_progressAt = m_sendingSince = Clock::now();
        watchReader(kProgressCheck);
        sendMore();
    }

    size_t total() const { return m_unsent.head.size() + (m_unsent.body ? m_unsent.body->size() : 0); }

    void sendMore() {
        if (m_sent == total()) return finish();
        std::array<asio::const_buffer, 2>& pieces = m_pieces;
        size_t count = 0;
        size_t at = m_sent;
        for (std::string_view part :
             {std::string_view(m_unsent.head), m_unsent.body ? std::string_view(*m_unsent.body) : std::string_view()}) {
            if (at >= part.size()) {
                at -= part.size();
                continue;
            }
            pieces[count++] = asio::buffer(part.data() + at, part.size() - at);
            at = 0;
        }
        m_socket.async_write_some(std::span(pieces.data(), count),
                                  [this, self = shared_from_this()](asio::error_code error, size_t written) {
                                      if (error) return close();
                                      m_sent += written;
                                      if (m_sent < total() && !m_isSending && m_lanes.sending < m_lanes.maxOpen) {
                                          m_isSending = true;
                                          ++m_lanes.sending;
                                          m_lanes.changed();
                                      }
                                      sendMore();
                                  });
    }

    // The kernel holds the rest of the answer; the connection stays until the reader has taken it all.
    void finish() {
        m_isAnswered = true;
        m_unsent = {};
        asio::error_code ignored;
        m_socket.shutdown(tcp::socket::shutdown_send, ignored);
        if (isDelivered(unacknowledged())) return letGo();
        watchReader(kFirstDeliveryCheck);
    }

    // Closing with bytes unread would reset the connection and lose the end of the answer, so the peer is left to
    // close first, within the usual time-out.
    void letGo() {
        m_isLetGo = true;
        if (m_hasEnded) return close();
        // Not at once: closing it could cut off the end of its answer.
        joinReplaceable();
        limitTo(kCloseWait);
        m_lanes.changed();
    }

    // While the answer goes, and until its reader has taken the end of it.
    void watchReader(Clock::duration interval) {
        m_timer.expires_after(interval);
        m_timer.async_wait([this, self = shared_from_this(), interval](asio::error_code error) {
            // A look that was due just as the answer was let go does not count.
            if (error || !m_socket.is_open() || m_isLetGo) return;
            // One look at the kernel's queue, so that what was taken and whether it is all are of the same moment.
            const auto held = unacknowledged();
            if (const size_t taken = delivered(held); taken > m_delivered) {
                m_delivered = taken;
                m_progressAt = Clock::now();
            }
            if (m_isAnswered && isDelivered(held)) return letGo();
            if (Clock::now() - m_progressAt >= m_lanes.stallTimeout && isBehind()) return close();
            watchReader(m_isAnswered ? std::min<Clock::duration>(2 * interval, kProgressCheck) : kProgressCheck);
        });
    }

    // The bytes that the kernel holds for the reader, end of stream included; nothing when it cannot tell.
    std::optional<size_t> unacknowledged() {
        int bytes = 0;
        if (ioctl(m_socket.native_handle(), SIOCOUTQ, &bytes) != 0 || bytes < 0) return std::nullopt;
        return static_cast<size_t>(bytes);
    }

    // Of the bytes handed to the kernel, those that the reader's side has taken.
    size_t delivered(std::optional<size_t> held) const { return held ? m_sent - std::min(m_sent, *held) : m_delivered; }

    // Behind the slowest pace that a reader may keep.
    bool isBehind() const {
        const std::chrono::duration<double> sending = Clock::now() - m_sendingSince;
        return static_cast<double>(m_delivered) < kSlowestPace * sending.count();
    }

    static bool isDelivered(std::optional<size_t> held) { return held.value_or(0) == 0; }

    // Replaces the earlier limit.
    void limitTo(Clock::duration limit) {
        m_timer.expires_after(limit);
        m_timer.async_wait([this, self = shared_from_this()](asio::error_code error) {
            // A wait that ended just as the limit was set again does not count.
            if (!error && m_timer.expiry() <= Clock::now()) close();
        });
    }

    void joinReplaceable() {
        m_since = Clock::now();
        m_lanes.replaceable.push_back(this);
        m_place = std::prev(m_lanes.replaceable.end());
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
    Clock::time_point m_since;
    std::array<char, kReadSize> m_piece{};
    std::string m_received;
    Response m_unsent;
    size_t m_sent = 0;
    // The write holds on to them.
    std::array<asio::const_buffer, 2> m_pieces;
    // Read by the workers.
    std::atomic<bool> m_isGone = false;
    // The socket's, while it is open; the workers look at it.
    std::mutex m_descriptorLock;
    int m_descriptor;
    // The start of the answer is sent.
    std::atomic<bool> m_isProbed = false;
    bool m_hasEnded = false;
    bool m_isAnswered = false;
    // Has taken its whole answer.
    bool m_isLetGo = false;
    // Holds one of the places of the connections whose answer takes long.
    bool m_isSending = false;
    // Of the answer, when it was last seen to take some.
    size_t m_delivered = 0;
    Clock::time_point m_progressAt;
    Clock::time_point m_sendingSince;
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
    State(Answerer answerer, Clock::duration stallTimeout)
        : answerer(std::move(answerer)),
          lanes{.answerer = this->answerer,
                .workers = workers,
                .slowWorkers = slowWorkers,
                .maxOpen = connectionCap(),
                .changed = [this] { changed(); },
                .stallTimeout = stallTimeout} {}

    // Takes the next connection once there is room for it; those beyond the cap wait in the backlog.
    void admit() {
        if (!lanes.isFull()) return accept();
        acceptor.async_wait(tcp::acceptor::wait_read, [this](asio::error_code error) {
            if (!error) makeRoom();
        });
    }

    // One waits: room comes when a connection closes, or when the oldest that may give way has waited out its time.
    void makeRoom() {
        if (lanes.isFull() && !lanes.replaceable.empty() && lanes.replaceable.front()->givesWayAt() <= Clock::now())
            lanes.replaceable.front()->close();
        if (!lanes.isFull()) return accept();
        isWaitingForRoom = true;
        roomTimer.expires_at(lanes.replaceable.empty() ? Clock::time_point::max()
                                                       : lanes.replaceable.front()->givesWayAt());
        roomTimer.async_wait([this](asio::error_code) {
            isWaitingForRoom = false;
            makeRoom();
        });
    }

    void changed() {
        if (isWaitingForRoom) roomTimer.cancel();
    }

    void accept() {
        acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            if (error) {
                backOff.expires_after(kAcceptBackOff);
                return backOff.async_wait([this](asio::error_code waitError) {
                    if (!waitError) admit();
                });
            }
            std::make_shared<HttpConnection>(std::move(socket), lanes)->start();
            admit();
        });
    }

    Answerer answerer;
    Lanes lanes;
    asio::io_context context;
    asio::thread_pool workers{kWorkerCount};
    asio::thread_pool slowWorkers{kSlowWorkerCount};
    tcp::acceptor acceptor{context};
    asio::steady_timer backOff{context};
    asio::steady_timer roomTimer{context};
    bool isWaitingForRoom = false;
    std::thread thread;
};

HttpHost::HttpHost(std::string contentType, Handler handler, std::chrono::milliseconds stallTimeout)
    : m_state(std::make_unique<State>(Answerer{std::move(contentType), std::move(handler)}, stallTimeout)) {}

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
    const std::optional<uint16_t> bound = openAcceptor(m_state->acceptor, port, inherited);
    const int idle = kIdleKeptOut.count();
    // Without it, those that say nothing only take places for longer.
    if (bound) setsockopt(m_state->acceptor.native_handle(), IPPROTO_TCP, TCP_DEFER_ACCEPT, &idle, sizeof idle);
    return bound;
}

void HttpHost::start() {
    m_state->admit();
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
