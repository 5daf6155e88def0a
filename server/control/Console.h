// The commands with which a test steers the server, one a line; docs/server.md lists them.
#pragma once

#include <functional>
#include <string>

namespace server {

class Accounts;
class EventLoop;
class FaultInjector;
class LoginService;
class Words;
class Zone;
struct Fault;

class Console {
public:
    struct Parts {
        EventLoop& loop;
        Accounts& accounts;
        LoginService& login;
        Zone& zone;
        FaultInjector& gameFaults;
        FaultInjector& resourceFaults;
    };

    explicit Console(const Parts& parts) : m_parts(parts) {}

    // On the loop's thread. Gives "ok" or "error: " and the reason.
    std::string execute(const std::string& line);

private:
    // Each gives the reason for its failure, or an empty text.
    std::string run(const std::string& verb, Words& words);
    std::string addFault(Words& words, Fault fault);
    std::string offerUpdate(Words& words);
    // Whether the game's faults or the resource server's fit.
    bool eitherFaults(const std::function<bool(const FaultInjector&)>& fits) const;

    Parts m_parts;
};

}  // namespace server
