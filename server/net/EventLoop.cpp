#include "server/net/EventLoop.h"

#include <sys/resource.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <condition_variable>
#include <deque>
#include <exception>
#include <list>
#include <mutex>
#include <thread>

#include "server/net/Listening.h"
#include "server/wire/WireReader.h"

namespace server {
namespace {

using asio::ip::tcp;

constexpr uint32_t kMaxRequestSize = 64 * 1024;
// Descriptors that framed connections may not take, so that logins, downloads and the database always find one.
constexpr rlim_t kReservedDescriptors = 256;
// Accepting again at once, while the system has no descriptor to give, would only spin.
constexpr std::chrono::milliseconds kAcceptPause{100};
// Well within what one system call may gather.
constexpr size_t kMostFramesInAWrite = 64;

class TcpConnection;

// What the connections of all ports share. A client that asks without ever reading must not make the server hoard its
// replies, and many such clients together must not either. A reply that finds nothing waiting before it always goes,
// however large.
struct Shared {
    // Closes the connections that hold the most unsent bytes until the new ones fit, so that those who fill the budget
    // pay for it rather than whoever happens to send next.
    void makeRoom(size_t bytes);

    ConnectionLimits limits;
    size_t unsentBytes = 0;
    // In the order of their arrival.
    std::list<std::weak_ptr<TcpConnection>> connections;
};

size_t connectionLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return SIZE_MAX;
    const rlim_t files = limit.rlim_cur;
    return files > 2 * kReservedDescriptors ? files - kReservedDescriptors : files / 2;
}

bool isOutOfDescriptors(const asio::error_code& error) {
    return error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
           error == asio::error::no_memory || (error.category() == asio::system_category() && error.value() == ENFILE);
}

class TcpConnection : public Connection, public std::enable_shared_from_this<TcpConnection> {
public:
    TcpConnection(tcp::socket socket, FrameService& service, Shared& shared)
        : m_socket(std::move(socket)),
          m_service(service),
          m_shared(shared),
          m_entry(m_socket.get_executor()),
          m_stall(m_socket.get_executor()) {}

    void start() {
        asio::error_code ignored;
        m_socket.set_option(tcp::no_delay(true), ignored);
        awaitEntry();
        readHeader();
    }

    void send(const Frame& frame) override {
        if (!m_socket.is_open()) return;
        Bytes bytes = frame.encode();
        if (!m_unsent.empty() && m_unsentBytes + bytes.size() > m_shared.limits.unsentBytes) return close();
        m_shared.makeRoom(bytes.size());
        if (!m_socket.is_open()) return;
        m_unsentBytes += bytes.size();
        m_shared.unsentBytes += bytes.size();
        m_unsent.push_back(std::move(bytes));
        if (m_writing == 0 && !m_isAnswering) writeNext();
    }

    // The read that is always pending fails next, and tells the service.
    void close() override {
        if (!m_socket.is_open()) return;
        asio::error_code ignored;
        m_socket.close(ignored);
        m_entry.cancel();
        m_stall.cancel();
        // The write under way still reads its replies.
        m_unsent.erase(m_unsent.begin() + static_cast<std::ptrdiff_t>(std::min(m_writing, m_unsent.size())),
                       m_unsent.end());
        m_shared.unsentBytes -= m_unsentBytes;
        m_unsentBytes = 0;
    }

    void admit() override {
        m_isAdmitted = true;
        m_entry.cancel();
    }

    void awaitEntry() override {
        if (!m_socket.is_open()) return;
        m_isAdmitted = false;
        m_entry.expires_after(m_shared.limits.entryTimeout);
        m_entry.async_wait([weak = weak_from_this()](asio::error_code error) {
            // A wait that ended just as the timer was set again must not count.
            auto self = weak.lock();
            if (self && !error && !self->m_isAdmitted && self->m_entry.expiry() <= std::chrono::steady_clock::now())
                self->close();
        });
    }

    bool isOpen() const { return m_socket.is_open(); }
    size_t unsentBytes() const { return m_unsentBytes; }
    bool isAdmitted() const { return m_isAdmitted; }
    bool belongsTo(const FrameService& service) const { return &m_service == &service; }

private:
    void read(asio::mutable_buffer buffer, void (TcpConnection::*next)()) {
        asio::async_read(m_socket, buffer, [this, next, self = shared_from_this()](asio::error_code error, size_t) {
            if (error || !m_socket.is_open()) return finish();
            (this->*next)();
        });
    }

    void readHeader() { read(asio::buffer(m_header), &TcpConnection::readBody); }

    void readBody() {
        WireReader header(m_header);
        uint32_t length = header.u32();
        if (length < Frame::kHeaderSize || length > kMaxRequestSize) return finish();
        m_request.code = header.u32();
        m_request.body.resize(length - Frame::kHeaderSize);
        read(asio::buffer(m_request.body), &TcpConnection::dispatch);
    }

    // The frames that a request brings about, such as its reply and the pushes after it, leave in one write: a client
    // that has one of them has them all.
    void dispatch() {
        m_isAnswering = true;
        m_service.onFrame(shared_from_this(), m_request);
        m_isAnswering = false;
        if (m_writing == 0 && !m_unsent.empty() && m_socket.is_open()) writeNext();
        readHeader();
    }

    // Each write that takes some bytes gives the peer time for the next; one that takes none in that time ends it.
    void writeNext() {
        m_stall.expires_after(m_shared.limits.writeTimeout);
        m_stall.async_wait([weak = weak_from_this()](asio::error_code error) {
            // A wait that ended just as the timer was set again must not count.
            auto self = weak.lock();
            if (self && !error && self->m_stall.expiry() <= std::chrono::steady_clock::now()) self->close();
        });
        std::vector<asio::const_buffer> pieces;
        for (const Bytes& frame : m_unsent) {
            if (pieces.size() == kMostFramesInAWrite) break;
            const size_t from = pieces.empty() ? m_written : 0;
            pieces.emplace_back(frame.data() + from, frame.size() - from);
        }
        m_writing = pieces.size();
        m_socket.async_write_some(pieces, [this, self = shared_from_this()](asio::error_code error, size_t written) {
            m_writing = 0;
            if (error || !m_socket.is_open()) return close();
            m_written += written;
            while (!m_unsent.empty() && m_written >= m_unsent.front().size()) {
                const size_t size = m_unsent.front().size();
                m_written -= size;
                m_unsentBytes -= size;
                m_shared.unsentBytes -= size;
                m_unsent.pop_front();
            }
            if (!m_unsent.empty()) return writeNext();
            m_stall.expires_at(asio::steady_timer::time_point::max());
        });
    }

    void finish() {
        close();
        m_service.onClose(shared_from_this());
    }

    tcp::socket m_socket;
    FrameService& m_service;
    Shared& m_shared;
    asio::steady_timer m_entry;
    asio::steady_timer m_stall;
    bool m_isAdmitted = false;
    std::array<uint8_t, Frame::kHeaderSize> m_header{};
    Frame m_request;
    std::deque<Bytes> m_unsent;
    size_t m_unsentBytes = 0;
    // Of the first unsent reply.
    size_t m_written = 0;
    // The replies that the write under way reads; 0 when none is.
    size_t m_writing = 0;
    bool m_isAnswering = false;
};

void Shared::makeRoom(size_t bytes) {
    while (unsentBytes + bytes > limits.unsentBytesInAll) {
        std::shared_ptr<TcpConnection> largest;
        for (const auto& entry : connections) {
            auto connection = entry.lock();
            if (connection && (!largest || connection->unsentBytes() > largest->unsentBytes())) largest = connection;
        }
        if (!largest || largest->unsentBytes() == 0) return;
        largest->close();
    }
}

}  // namespace

// What the connections share comes first, since connections that the context still holds use it until the context is
// gone.
struct EventLoop::State {
    void accept(tcp::acceptor& acceptor, FrameService& service) {
        acceptor.async_accept([this, &acceptor, &service](asio::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            if (isOutOfDescriptors(error)) {
                auto pause = std::make_shared<asio::steady_timer>(context, kAcceptPause);
                pause->async_wait([this, pause, &acceptor, &service](asio::error_code) { accept(acceptor, service); });
                return;
            }
            if (!error) take(std::move(socket), service);
            accept(acceptor, service);
        });
    }

    // At the limit a newcomer takes the place of the oldest connection that has not entered, or is turned away.
    void take(tcp::socket socket, FrameService& service) {
        auto& connections = shared.connections;
        connections.remove_if([](const auto& entry) {
            auto connection = entry.lock();
            return !connection || !connection->isOpen();
        });
        if (connections.size() >= maxConnections) {
            auto idle =
                std::ranges::find_if(connections, [](const auto& entry) { return !entry.lock()->isAdmitted(); });
            if (idle == connections.end()) return;
            idle->lock()->close();
            connections.erase(idle);
        }
        auto connection = std::make_shared<TcpConnection>(std::move(socket), service, shared);
        connections.push_back(connection);
        connection->start();
    }

    Shared shared;
    asio::io_context context;
    size_t maxConnections = connectionLimit();
    std::list<tcp::acceptor> acceptors;
    std::thread thread;
};

EventLoop::EventLoop(const ConnectionLimits& limits) : m_state(std::make_unique<State>()) {
    m_state->shared.limits = limits;
}

EventLoop::~EventLoop() {
    stop();
}

std::optional<uint16_t> EventLoop::listen(uint16_t port, FrameService& service, int inherited) {
    tcp::acceptor acceptor(m_state->context);
    const auto bound = openAcceptor(acceptor, port, inherited);
    if (bound) m_state->accept(m_state->acceptors.emplace_back(std::move(acceptor)), service);
    return bound;
}

void EventLoop::start() {
    m_state->thread = std::thread([this] { m_state->context.run(); });
}

void EventLoop::stop() {
    m_state->context.stop();
    if (m_state->thread.joinable()) m_state->thread.join();
}

// The loop is done with the task and its exception before the caller goes on, so that nothing of either is freed on
// both threads at once.
void EventLoop::call(const std::function<void()>& task) {
    std::exception_ptr failure;
    std::mutex lock;
    std::condition_variable changed;
    bool isDone = false;
    asio::post(m_state->context, [&] {
        try {
            task();
        } catch (...) {
            failure = std::current_exception();
        }
        std::lock_guard guard(lock);
        isDone = true;
        changed.notify_one();
    });
    std::unique_lock guard(lock);
    changed.wait(guard, [&] { return isDone; });
    if (failure) std::rethrow_exception(failure);
}

void EventLoop::after(std::chrono::milliseconds delay, std::function<void()> task) {
    auto timer = std::make_shared<asio::steady_timer>(m_state->context, delay);
    timer->async_wait([timer, task = std::move(task)](asio::error_code error) {
        if (!error) task();
    });
}

void EventLoop::closeConnections(const FrameService& service) {
    for (const auto& entry : m_state->shared.connections) {
        auto connection = entry.lock();
        if (connection && connection->belongsTo(service)) connection->close();
    }
}

}  // namespace server
