#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace drive {

// A herohall-server process on free loopback ports, which it keeps through crashes, and which ends with this object.
class LocalServer {
public:
    struct Ports {
        int login = 0;
        int game = 0;
        int resource = 0;
        int package = 0;
        bool operator==(const Ports&) const = default;
    };

    LocalServer(const std::vector<std::string>& options, const std::string& logFile);
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer() { stop(); }

    // Points the game's launch settings at this server.
    void serveGame() const;
    // One line of the server's control channel; fails unless the server says ok.
    void command(const std::string& line);
    bool isHolding() { return ask("holding") == "ok"; }
    bool isIgnoring() { return ask("ignoring") == "ok"; }
    // Either way the game waits for a reply that will not come by itself.
    bool withholdsReply() { return isHolding() || isIgnoring(); }
    // Whether a fault of that kind, such as "ignore", still waits for a request with its code, or with this code.
    bool hasUnmet(const std::string& kind) { return ask("unmet " + kind) == "ok"; }
    bool hasUnmet(const std::string& kind, uint32_t code) { return hasUnmet(kind + " " + std::to_string(code)); }
    const Ports& ports() const { return *m_ports; }
    pid_t process() const { return m_process; }
    // False when the server had died, or ends with an error.
    bool stop();

private:
    static std::optional<Ports> portsOf(const std::string& readyLine);
    std::string ask(const std::string& line);
    std::string readLine();

    pid_t m_process = -1;
    int m_input = -1;
    int m_output = -1;
    std::optional<Ports> m_ports;
};

}  // namespace drive
