/*
 * Opens or adopts the listening socket step by step, each step running only while the shared error
 * code is clear, and closes the acceptor if one fails.
 */
#include "server/net/Listening.h"

#include "server/net/EventLoop.h"

namespace server {

using asio::ip::tcp;

std::optional<uint16_t> openAcceptor(tcp::acceptor& acceptor, uint16_t port, int inherited) {
    asio::error_code error;
    if (inherited >= 0) {
        acceptor.assign(tcp::v4(), inherited, error);
    } else {
        acceptor.open(tcp::v4(), error);
        if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) acceptor.bind({asio::ip::make_address_v4(kLoopbackAddress), port}, error);
        if (!error) acceptor.listen(tcp::acceptor::max_listen_connections, error);
    }
    // Asked of the socket itself, since the argument may be 0 or have nothing to do with an
    // inherited socket.
    if (!error) port = acceptor.local_endpoint(error).port();
    if (!error) return port;
    asio::error_code ignored;
    acceptor.close(ignored);
    return std::nullopt;
}

}  // namespace server
