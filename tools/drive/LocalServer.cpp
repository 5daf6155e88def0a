#include "tools/drive/LocalServer.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "config/device/LaunchSettings.h"
#include "stage/base/Log.h"
#include "tools/drive/Failure.h"

namespace drive {

LocalServer::LocalServer(const std::vector<std::string>& options, const std::string& logFile) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("herohall-server");
    std::vector<std::string> words = {program, "--control"};
    for (const char* port : {"--login-port", "--game-port", "--resource-port", "--package-port"}) {
        words.insert(words.end(), {port, "0"});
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
        execv(argv[0], argv.data());
        _exit(EXIT_FAILURE);
    }
    close(toServer[0]);
    close(fromServer[1]);
    m_input = toServer[1];
    m_output = fromServer[0];

    const char* ready = "ready login=%d game=%*d resource=%*d package=%d";
    if (std::sscanf(readLine().c_str(), ready, &m_loginPort, &m_packagePort) != 2) {
        stop();
        throw Failure("the local server did not start; see " + logFile);
    }
}

void LocalServer::serveGame() const {
    LaunchSettings::current().loginUrl = stage::format("http://127.0.0.1:%d/LoginServer/", m_loginPort);
    LaunchSettings::current().packageHost = stage::format("127.0.0.1:%d", m_packagePort);
}

std::string LocalServer::ask(const std::string& line) {
    const std::string answer = dprintf(m_input, "%s\n", line.c_str()) > 0 ? readLine() : "";
    if (answer.empty()) throw Failure("the server has died");
    return answer;
}

void LocalServer::command(const std::string& line) {
    const std::string answer = ask(line);
    // A crash is answered by the server that takes its place.
    const bool isDone = line == "crash" ? answer.starts_with("ready ") : answer == "ok";
    if (!isDone) throw Refusal("the server says: " + answer);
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
