#include "tools/drive/LocalServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "config/device/LaunchSettings.h"
#include "stage/base/Log.h"
#include "tools/drive/Failure.h"

namespace drive {

namespace {

// A socket listening on a free loopback port, for the server to inherit.
int listeningSocket() {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    if (listener < 0 || bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, SOMAXCONN) != 0) {
        throw Failure("cannot open a port for the local server");
    }
    return listener;
}

}  // namespace

LocalServer::LocalServer(const std::vector<std::string>& options, const std::string& logFile) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("herohall-server");
    std::vector<std::string> words = {program, "--control"};
    // The server keeps inherited sockets when it crashes and starts again, so that nothing beside it can take its
    // ports in between.
    std::vector<int> listeners;
    for (const char* socketOption : {"--login-fd", "--game-fd", "--resource-fd", "--package-fd"}) {
        listeners.push_back(listeningSocket());
        words.insert(words.end(), {socketOption, std::to_string(listeners.back())});
    }
    words.insert(words.end(), options.begin(), options.end());

    int toServer[2];
    int fromServer[2];
    if (pipe2(toServer, O_CLOEXEC) != 0 || pipe2(fromServer, O_CLOEXEC) != 0) throw Failure("cannot make a pipe");
    m_process = fork();
    if (m_process == 0) {
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        dup2(toServer[0], STDIN_FILENO);
        dup2(fromServer[1], STDOUT_FILENO);
        dup2(open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
        for (int listener : listeners) fcntl(listener, F_SETFD, 0);
        execv(argv[0], argv.data());
        _exit(EXIT_FAILURE);
    }
    // A server that has died refuses connections, as a real one would.
    for (int listener : listeners) close(listener);
    close(toServer[0]);
    close(fromServer[1]);
    m_input = toServer[1];
    m_output = fromServer[0];

    m_ports = portsOf(readLine());
    if (!m_ports) {
        stop();
        throw Failure("the local server did not start; see " + logFile);
    }
}

std::optional<LocalServer::Ports> LocalServer::portsOf(const std::string& readyLine) {
    Ports ports;
    const char* ready = "ready login=%d game=%d resource=%d package=%d";
    if (std::sscanf(readyLine.c_str(), ready, &ports.login, &ports.game, &ports.resource, &ports.package) != 4) {
        return std::nullopt;
    }
    return ports;
}

void LocalServer::serveGame() const {
    LaunchSettings::current().loginUrl = stage::format("http://127.0.0.1:%d/LoginServer/", m_ports->login);
    LaunchSettings::current().packageHost = stage::format("127.0.0.1:%d", m_ports->package);
}

std::string LocalServer::ask(const std::string& line) {
    const std::string answer = dprintf(m_input, "%s\n", line.c_str()) > 0 ? readLine() : "";
    if (answer.empty()) throw Failure("the server has died");
    return answer;
}

void LocalServer::command(const std::string& line) {
    const std::string answer = ask(line);
    // A crash is answered by the server that takes its place, which the game must find where the old one was.
    if (line == "crash") {
        if (portsOf(answer) != m_ports) throw Failure("the server came back elsewhere: " + answer);
        return;
    }
    if (answer != "ok") throw Refusal("the server says: " + answer);
}

bool LocalServer::stop() {
    if (m_process < 0) return true;
    close(m_input);
    int status = 0;
    waitpid(std::exchange(m_process, -1), &status, 0);
    close(m_output);
    return status == 0;
}

// Unbuffered, because each life of the game reads from the same pipe in a process of its own.
std::string LocalServer::readLine() {
    std::string line;
    for (char next = 0; read(m_output, &next, 1) == 1 && next != '\n';) line += next;
    return line;
}

}  // namespace drive
