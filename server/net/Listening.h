// Opens the acceptor of a port on the loopback address, or takes a socket that is already listening, which a parent
// that must keep the port across the server's restarts hands down.
#pragma once

#include <asio/ip/tcp.hpp>
#include <optional>

namespace server {

// `inherited` is a listening descriptor, or -1 to open one; port 0 picks a free one. Gives the port, or nothing.
std::optional<uint16_t> openAcceptor(asio::ip::tcp::acceptor& acceptor, uint16_t port, int inherited);

}  // namespace server
