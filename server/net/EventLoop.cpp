#include "server/net/EventLoop.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <deque>
#include <future>
#include <list>
#include <thread>

#include "server/wire/WireReader.h"

namespace server {
namespace {

using asio::ip::tcp;

constexpr uint32_t kMaxRequestSize = 64 * 1024;
// A client that asks without ever reading must not make the server hoard its replies.
constexpr size_t kMaxUnsentFrames = 4096;

class TcpConnection : public Connection, public std::enable_shared_from_this<TcpConnection> {
public:
    TcpConnection(tcp::socket socket, FrameService& service) : m_socket(std::move(socket)), m_service(service) {}

    void start() {
        asio::error_code ignored;
        m_socket.set_option(tcp::no_delay(true), ignored);
        readHeader();
    }

    void send(const Frame& frame) override {
        if (!m_socket.is_open()) return;
        if (m_unsent.size() >= kMaxUnsentFrames) return close();
        m_unsent.push_back(frame.encode());
        if (m_unsent.size() == 1) writeNext();
    }

    // The read that is always pending fails next, and tells the service.
    void close() override {
        asio::error_code ignored;
        m_socket.close(ignored);
    }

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

    void dispatch() {
        m_service.onFrame(shared_from_this(), m_request);
        readHeader();
    }

    void writeNext() {
        asio::async_write(m_socket, asio::buffer(m_unsent.front()),
                          [this, self = shared_from_this()](asio::error_code error, size_t) {
                              if (error) return close();
                              m_unsent.pop_front();
                              if (!m_unsent.empty()) writeNext();
                          });
    }

    void finish() {
        close();
        m_service.onClose(shared_from_this());
    }

    tcp::socket m_socket;
    FrameService& m_service;
    std::array<uint8_t, Frame::kHeaderSize> m_header{};
    Frame m_request;
    std::deque<Bytes> m_unsent;
};

}  // namespace

struct EventLoop::State {
    void accept(tcp::acceptor& acceptor, FrameService& service) {
        acceptor.async_accept([this, &acceptor, &service](asio::error_code error, tcp::socket socket) {
            if (!error) {
                auto connection = std::make_shared<TcpConnection>(std::move(socket), service);
                connections.remove_if([](const auto& other) { return other.expired(); });
                connections.push_back(connection);
                connection->start();
            }
            accept(acceptor, service);
        });
    }

    asio::io_context context;
    std::list<tcp::acceptor> acceptors;
    std::list<std::weak_ptr<TcpConnection>> connections;
    std::thread thread;
};

EventLoop::EventLoop() : m_state(std::make_unique<State>()) {}

EventLoop::~EventLoop() {
    stop();
}

std::optional<uint16_t> EventLoop::listen(uint16_t port, FrameService& service) {
    tcp::acceptor acceptor(m_state->context);
    asio::error_code error;
    acceptor.open(tcp::v4(), error);
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind({asio::ip::address_v4::loopback(), port}, error);
    if (!error) acceptor.listen(tcp::acceptor::max_listen_connections, error);
    if (!error) port = acceptor.local_endpoint(error).port();
    if (error) return std::nullopt;
    m_state->accept(m_state->acceptors.emplace_back(std::move(acceptor)), service);
    return port;
}

void EventLoop::start() {
    m_state->thread = std::thread([this] { m_state->context.run(); });
}

void EventLoop::stop() {
    m_state->context.stop();
    if (m_state->thread.joinable()) m_state->thread.join();
}

void EventLoop::call(const std::function<void()>& task) {
    std::packaged_task<void()> job(task);
    auto done = job.get_future();
    asio::post(m_state->context, [job = std::move(job)]() mutable { job(); });
    done.wait();
}

void EventLoop::after(std::chrono::milliseconds delay, std::function<void()> task) {
    auto timer = std::make_shared<asio::steady_timer>(m_state->context, delay);
    timer->async_wait([timer, task = std::move(task)](asio::error_code error) {
        if (!error) task();
    });
}

void EventLoop::closeConnections(const FrameService& service) {
    for (const auto& entry : m_state->connections) {
        auto connection = entry.lock();
        if (connection && connection->belongsTo(service)) connection->close();
    }
}

}  // namespace server
