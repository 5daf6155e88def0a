#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace drive {

// A herohall-server process on free loopback ports, which ends with this object.
class LocalServer {
public:
    LocalServer(const std::vector<std::string>& options, const std::string& logFile);
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer() { stop(); }

    // Points the game's launch settings at this server.
    void serveGame() const;
    // One line of the server's control channel; fails unless the server says ok.
    void command(const std::string& line);
    bool isHolding() { return ask("holding") == "ok"; }
    // False when the server had died, or ends with an error.
    bool stop();

private:
    std::string ask(const std::string& line);
    std::string readLine();

    pid_t m_process = -1;
    int m_input = -1;
    int m_output = -1;
    int m_loginPort = 0;
    int m_packagePort = 0;
};

}  // namespace drive
