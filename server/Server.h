// The game's four peers in one program: the login server, the game server, the resource server and the package host.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/login/LoginService.h"
#include "server/net/EventLoop.h"

namespace server {

// Listening descriptors handed down by a parent that keeps the ports while the server restarts; -1 opens the port.
struct InheritedSockets {
    int login = -1;
    int game = -1;
    int resource = -1;
    int package = -1;
};

struct Options {
    std::string dataFolder;
    std::string packageFolder;
    // Holds a newer configuration and pictures to serve; may be empty.
    std::string updateFolder;
    Ports ports;
    std::optional<uint64_t> seed;
    // Steered by a test: nothing happens that the test did not cause.
    bool isControlled = false;
    ConnectionLimits connections;
    InheritedSockets sockets;
};

class Server {
public:
    // Listening when it returns; null, with the reason in the log, when it cannot. It owns ResPool while it lives.
    static std::unique_ptr<Server> start(const Options& options);
    ~Server();

    const Ports& ports() const;
    // Runs one line of the control console and gives its answer.
    std::string control(const std::string& line);

private:
    struct Parts;
    explicit Server(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> m_parts;
};

}  // namespace server
