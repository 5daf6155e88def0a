// The real server program, started as a child: under a limit of open files of its own, since a test's clients would
// count against the test's, or to be stopped by a signal.
#pragma once

#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "stage/base/Files.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

// What this process's heap holds now. The sanitizers keep freed blocks aside for a while, so resident memory would not
// do.
inline size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// The limit of open files that most systems give a program, under which the server must hold.
inline constexpr rlim_t kCommonOpenFiles = 1024;

// Raises this process's limit of open files, for the clients of a program under a lower one; gives why a test that
// needs `wanted` files must skip, or nothing.
inline std::optional<std::string> shortOfFiles(rlim_t wanted) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 4096);
    setrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur >= wanted) return std::nullopt;
    return "this test may open only " + std::to_string(limit.rlim_cur) + " files";
}

class ServerProgram {
public:
    ServerProgram(const std::string& dataFolder, rlim_t openFiles, int spentFiles = 0,
                  const std::string& updateFolder = "") {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "herohall-server";
        std::vector<std::string> words = {
            program, "--data-dir", dataFolder, "--package-dir", stage::Files::packageFolder(), "--control"};
        if (!updateFolder.empty()) words.insert(words.end(), {"--update-dir", updateFolder});
        for (const char* port : {"--login-port", "--game-port", "--resource-port", "--package-port"}) {
            words.insert(words.end(), {port, "0"});
        }
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        std::string noLeakChecks = "ASAN_OPTIONS=detect_leaks=0";
        char* environment[] = {noLeakChecks.data(), nullptr};
        // Files left open for the program, as a parent that leaks descriptors would.
        std::vector<int> spent;
        for (int i = 0; i < spentFiles; ++i) spent.push_back(open("/dev/null", O_RDONLY));

        int input[2], output[2];
        EXPECT_EQ(pipe2(input, O_CLOEXEC), 0);
        EXPECT_EQ(pipe2(output, O_CLOEXEC), 0);
        m_pid = fork();
        if (m_pid == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            const rlimit limit{openFiles, openFiles};
            setrlimit(RLIMIT_NOFILE, &limit);
            execve(argv[0], argv.data(), environment);
            _exit(127);
        }
        for (int file : spent) close(file);
        close(input[0]);
        close(output[1]);
        m_input = input[1];
        m_output = fdopen(output[0], "r");

        std::array<char, 256> line{};
        if (!fgets(line.data(), line.size(), m_output)) return;
        std::sscanf(line.data(), "ready login=%hu game=%hu resource=%hu package=%hu", &m_login, &m_game, &m_resource,
                    &m_package);
    }

    ~ServerProgram() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        close(m_input);
        if (m_output) fclose(m_output);
    }

    uint16_t login() const { return m_login; }
    uint16_t game() const { return m_game; }
    uint16_t resource() const { return m_resource; }
    uint16_t package() const { return m_package; }

    bool isRunning() const { return m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == 0; }

    // Whether one of its threads is running or waits only for a processor, rather than for something to do.
    bool hasRunnableThread() const {
        for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(m_pid) + "/task")) {
            std::ifstream stat(task.path() / "stat");
            const std::string line(std::istreambuf_iterator<char>(stat), {});
            // The state follows the name, which is in brackets and may hold anything.
            const size_t nameEnd = line.rfind(')');
            if (nameEnd != std::string::npos && line.compare(nameEnd, 3, ") R") == 0) return true;
        }
        return false;
    }

    // Sends SIGTERM, and waits for the program to exit.
    void stop() {
        kill(m_pid, SIGTERM);
        waitpid(std::exchange(m_pid, -1), nullptr, 0);
    }

private:
    pid_t m_pid = -1;
    int m_input = -1;
    FILE* m_output = nullptr;
    uint16_t m_login = 0, m_game = 0, m_resource = 0, m_package = 0;
};
