#include "tools/bench/ServerLoad.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "control/protocol/CommandCode.h"
#include "stage/base/Files.h"
#include "stage/base/Log.h"
#include "tools/bench/Readings.h"
#include "tools/drive/Failure.h"
#include "tools/drive/LocalServer.h"

namespace bench {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kPatienceMs = 60'000;
constexpr size_t kBigFileSize = 32 << 20;
// As many files as most systems give a program, so that the crowds below would take every one.
constexpr rlim_t kServerFiles = 1024;

const std::string kGuest = R"({"uType":2,"acc":"bystander","pwd":""})";
const std::string kRightPassword = R"({"uType":0,"acc":"bencher","pwd":"right"})";
const std::string kWrongPassword = R"({"uType":0,"acc":"bencher","pwd":"wrong"})";

std::string loginTarget(const std::string& operation, const std::string& json) {
    return "/LoginServer//" + operation + "?code=" + json;
}

// A blocking client that the server may close at any moment.
class Client {
public:
    explicit Client(int port) : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    ~Client() { close(m_socket); }
    Client(const Client&) = delete;

    void send(std::string_view bytes) { ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void sendRequest(const std::string& target) {
        send("GET " + target + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
    }

    // Up to that many bytes, fewer at the server's end of the connection.
    std::string receive(size_t count) {
        std::string bytes;
        std::vector<char> chunk(1 << 16);
        for (pollfd source{m_socket, POLLIN, 0}; bytes.size() < count && poll(&source, 1, kPatienceMs) == 1;) {
            const ssize_t size = recv(m_socket, chunk.data(), std::min(chunk.size(), count - bytes.size()), 0);
            if (size <= 0) break;
            bytes.append(chunk.data(), size);
        }
        return bytes;
    }

private:
    int m_socket;
};

// Connections that say nothing, that many at each port.
std::vector<std::unique_ptr<Client>> idleClients(std::initializer_list<int> ports, int each) {
    std::vector<std::unique_ptr<Client>> idle;
    for (int port : ports) {
        for (int i = 0; i < each; ++i) idle.push_back(std::make_unique<Client>(port));
    }
    return idle;
}

// The processor time that a process has used so far.
double processorMilliseconds(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    const std::string line(std::istreambuf_iterator<char>(stat), {});
    // The times follow the name, which is in brackets and may hold anything: fields 14 and 15 of the line.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    uint64_t ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i >= 14) ticks += std::stoull(field);
    }
    return ticks * 1000.0 / sysconf(_SC_CLK_TCK);
}

std::string get(int port, const std::string& target) {
    Client client(port);
    client.sendRequest(target);
    const std::string reply = client.receive(SIZE_MAX);
    const size_t start = reply.find("\r\n\r\n");
    return start == std::string::npos ? "" : reply.substr(start + 4);
}

std::string tokenIn(const std::string& reply) {
    const std::string key = R"("token":")";
    const size_t start = reply.find(key);
    if (start == std::string::npos) return "";
    return reply.substr(start + key.size(), reply.find('"', start + key.size()) - start - key.size());
}

// A request on the game port: its length, which counts itself, its code and its body.
std::string frame(uint32_t code, const std::string& body) {
    std::string bytes;
    const auto u32 = [&](uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
    };
    u32(static_cast<uint32_t>(8 + body.size()));
    u32(code);
    return bytes + body;
}

// Sends a request on the game port and reads its whole reply: its length, a word that counts itself, and the rest.
bool ask(Client& player, uint32_t code, const std::string& body) {
    player.send(frame(code, body));
    const std::string length = player.receive(4);
    if (length.size() < 4) return false;
    const uint32_t size = uint32_t(uint8_t(length[0])) << 24 | uint32_t(uint8_t(length[1])) << 16 |
                          uint32_t(uint8_t(length[2])) << 8 | uint8_t(length[3]);
    return player.receive(size - 4).size() == size - 4;
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Of that many runs; fails when the work says that it went wrong.
double medianMilliseconds(int runs, const std::function<bool()>& work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        bool isDone = false;
        times.push_back(millisecondsOf([&] { isDone = work(); }));
        if (!isDone) throw drive::Failure("the server did not answer as it should");
    }
    return median(times);
}

// Under the common limit of open files, which the server inherits; the clients here need more.
std::unique_ptr<drive::LocalServer> startServer(const std::vector<std::string>& options, const std::string& logFile) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlim_t most = limit.rlim_max;
    limit.rlim_cur = std::min(kServerFiles, most);
    setrlimit(RLIMIT_NOFILE, &limit);
    auto server = std::make_unique<drive::LocalServer>(options, logFile);
    limit.rlim_cur = most;
    setrlimit(RLIMIT_NOFILE, &limit);
    return server;
}

// Clients that run until this ends.
class Crowd {
public:
    Crowd() = default;
    Crowd(const Crowd&) = delete;
    ~Crowd() {
        m_isDone = true;
        for (std::thread& thread : m_threads) thread.join();
    }

    void add(std::function<void(const std::atomic<bool>& isDone)> client) {
        m_threads.emplace_back([this, client = std::move(client)] { client(m_isDone); });
    }

private:
    std::atomic<bool> m_isDone = false;
    std::vector<std::thread> m_threads;
};

class ServerBench {
public:
    ServerBench(const Readings& readings, const std::string& folder) : m_readings(readings), m_folder(folder) {
        stage::Files::write(folder + "update/resUpdate/small.png", "picture");
        stage::Files::write(folder + "update/resUpdate/big.bin", std::string(kBigFileSize, 'x'));
        m_server =
            startServer({"--data-dir", folder + "server", "--update-dir", folder + "update"}, folder + "server.log");
        if (get(login(), loginTarget("register", R"({"acc":"bencher","pwd":"right"})")).find(R"("reV":0)") ==
            std::string::npos) {
            throw drive::Failure("cannot register");
        }
    }

    void measure() {
        add("login_guest_ms", guestLogin(20), "a guest's login, alone; the median of 20");
        add("login_password_ms", medianMilliseconds(5, [&] { return !tokenIn(logIn(kRightPassword)).empty(); }),
            "a login with a password, which is hashed, alone; the median of 5");
        add("download_mb_per_s", download(), "a download of 32 MiB, alone; the best of 3");
        const auto [quartile, median] = roundTrips(200);
        add("round_trip_p25_us", quartile, "a request on the game port and its reply; the quartile of 200");
        add("round_trip_median_us", median, "the same, the median");
        measureBesideSlowClients();
        measureBesideGuessers();
        measureEntryBesideIdleConnections();
        measureBesideCrowds();
        if (!m_server->stop()) throw drive::Failure("the server ended with an error");
        measureStopBesideRegistrations();
    }

private:
    int login() const { return m_server->ports().login; }
    int package() const { return m_server->ports().package; }
    int game() const { return m_server->ports().game; }

    void add(const std::string& figure, double value, const std::string& remark) const {
        m_readings.add(figure, value, remark);
    }

    std::string logIn(const std::string& json) const { return get(login(), loginTarget("login", json)); }

    double guestLogin(int runs) const {
        return medianMilliseconds(runs, [&] { return !tokenIn(logIn(kGuest)).empty(); });
    }

    // A guest's login, and its entry on that connection to the game port.
    bool enter(Client& player) const {
        const std::string token = tokenIn(logIn(kGuest));
        const std::string tokenField = std::string{char(token.size() >> 8), char(token.size())} + token;
        return !token.empty() && ask(player, kCmdEnterPartServer, tokenField);
    }

    double guestEntry(int runs) const {
        return medianMilliseconds(runs, [&] {
            Client player(game());
            return enter(player);
        });
    }

    double download() const {
        double fastest = 0;
        for (int run = 0; run < 3; ++run) {
            size_t size = 0;
            const double time = millisecondsOf([&] { size = get(package(), "/packs/resUpdate/big.bin").size(); });
            if (size != kBigFileSize) throw drive::Failure("a download came short");
            fastest = std::max(fastest, kBigFileSize / 1e6 / (time / 1000));
        }
        return fastest;
    }

    // In microseconds.
    std::pair<double, double> roundTrips(int count) const {
        Client player(game());
        if (!enter(player)) throw drive::Failure("cannot enter the game port");
        std::vector<double> times;
        for (int i = 0; i < count; ++i) {
            bool isAnswered = false;
            times.push_back(millisecondsOf([&] { isAnswered = ask(player, kCmdGetPropsInfo, ""); }) * 1000);
            if (!isAnswered) throw drive::Failure("the game port did not answer");
        }
        std::ranges::sort(times);
        return {times[times.size() / 4], times[times.size() / 2]};
    }

    // Each sends a login a byte at a time, well within any time-out for a single read.
    void measureBesideSlowClients() const {
        constexpr int kEach = 32;
        Crowd crowd;
        for (int port : {login(), package()}) {
            for (int i = 0; i < kEach; ++i) {
                crowd.add(
                    [port, request = "GET " + loginTarget("login", kGuest) + " HTTP/1.1\r\n\r\n"](const auto& isDone) {
                        Client client(port);
                        for (size_t sent = 0; sent < request.size() && !isDone; ++sent) {
                            client.send(request.substr(sent, 1));
                            std::this_thread::sleep_for(200ms);
                        }
                    });
            }
        }
        std::this_thread::sleep_for(500ms);
        add("login_guest_beside_slow_ms", guestLogin(10),
            "a guest's login beside 64 clients that send a byte each 200 ms; the median of 10");
    }

    void measureBesideGuessers() const {
        constexpr int kGuessers = 16;
        Crowd crowd;
        for (int i = 0; i < kGuessers; ++i) {
            crowd.add([this](const auto& isDone) {
                while (!isDone) logIn(kWrongPassword);
            });
        }
        std::this_thread::sleep_for(500ms);
        add("login_guest_beside_guessers_ms", guestLogin(10),
            "a guest's login beside 16 clients that guess a password over and over; the median of 10");
        add("round_trip_beside_guessers_us", roundTrips(200).second,
            "a request on the game port and its reply beside the same guessers; the median of 200");
    }

    // More connections than the server may open, none of which says anything.
    void measureEntryBesideIdleConnections() const {
        const auto idle = idleClients({game()}, 1200);
        std::this_thread::sleep_for(1s);
        add("enter_beside_idle_ms", guestEntry(5),
            "a guest's login and entry beside 1200 idle connections to the game port; the median of 5");
    }

    // Logins sent and left at once, then connections that say nothing, at both hosts: more than the server may open.
    void measureBesideCrowds() const {
        constexpr int kLeavers = 3000;
        const double before = processorMilliseconds(m_server->process());
        for (int i = 0; i < kLeavers; ++i) Client(login()).sendRequest(loginTarget("login", kWrongPassword));
        const auto idle = idleClients({login(), package()}, 1100);
        std::this_thread::sleep_for(1s);
        add("login_guest_beside_crowds_ms", guestLogin(5),
            "a guest's login beside 3000 password logins that left at once and 2200 idle connections; the median of 5");
        // Hashes are done in the order asked, so this one comes after any done for those who left.
        if (logIn(kWrongPassword).empty()) throw drive::Failure("a password login beside the crowds was not answered");
        add("crowd_processor_ms", processorMilliseconds(m_server->process()) - before,
            "the server's processor time from the crowds to the answer of a password login after them, with the five "
            "logins above");
    }

    // Each on a server of its own, since a stop ends it, and with a new data folder, since the registrations are kept.
    void measureStopBesideRegistrations() const {
        constexpr int kRuns = 3;
        constexpr int kRegistrations = 200;
        std::vector<double> idle;
        std::vector<double> beside;
        for (int run = 0; run < kRuns; ++run) {
            idle.push_back(stopMilliseconds(stage::format("stop-idle-%d", run), 0));
            beside.push_back(stopMilliseconds(stage::format("stop-beside-%d", run), kRegistrations));
        }
        add("stop_beside_registrations_ms", median(beside),
            stage::format("a server's exit once told to stop, while 200 registrations wait unanswered, against %.1f "
                          "idle; the median of 3",
                          median(idle)));
    }

    // From the end of its control channel to its exit, beside registrations that have waited a little.
    double stopMilliseconds(const std::string& name, int registrations) const {
        const auto server = startServer({"--data-dir", m_folder + name}, m_folder + name + ".log");
        std::vector<std::unique_ptr<Client>> waiting;
        for (int i = 0; i < registrations; ++i) {
            waiting.push_back(std::make_unique<Client>(server->ports().login));
            waiting.back()->sendRequest(
                loginTarget("register", R"({"acc":"newcomer)" + std::to_string(i) + R"(","pwd":"secret"})"));
        }
        std::this_thread::sleep_for(200ms);
        bool isStopped = false;
        const double time = millisecondsOf([&] { isStopped = server->stop(); });
        if (!isStopped) throw drive::Failure("the server ended with an error");
        return time;
    }

    const Readings& m_readings;
    std::string m_folder;
    std::unique_ptr<drive::LocalServer> m_server;
};

}  // namespace

void measureServer(const Readings& readings, const std::string& scratchFolder) {
    ServerBench(readings, scratchFolder).measure();
}

}  // namespace bench
