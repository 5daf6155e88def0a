// herohall-server: reads the options, then serves until a signal comes or the control input ends.
#include <fcntl.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <span>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "server/Server.h"
#include "stage/base/Clock.h"
#include "stage/base/Files.h"
#include "stage/base/Log.h"

namespace {

void say(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

// Must come before any thread starts, so that all of them inherit the mask. Readable once it is time to stop.
int watchStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, signal);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    return signalfd(-1, &signals, SFD_CLOEXEC);
}

// The words of the command line, with the ports that were picked and the time that the clock shows.
std::vector<std::string> restartWords(std::span<char*> argv, const server::Ports& ports) {
    const std::vector<std::pair<std::string, int64_t>> settings = {
        {"--login-port", ports.login},          {"--game-port", ports.game},
        {"--resource-port", ports.resource},    {"--package-port", ports.package},
        {"--time", stage::Clock::nowSeconds()},
    };
    std::vector<std::string> words;
    for (size_t i = 0; i < argv.size(); ++i) {
        const std::string_view word = argv[i];
        const auto isSetting = [&](const auto& setting) { return word.starts_with(setting.first); };
        if (i == 0 || std::ranges::none_of(settings, isSetting)) {
            words.emplace_back(word);
        } else if (word.find('=') == std::string_view::npos) {
            ++i;
        }
    }
    for (const auto& [name, value] : settings) {
        if (name != "--time" || stage::Clock::isSet()) words.insert(words.end(), {name, std::to_string(value)});
    }
    return words;
}

// Closes every descriptor above the standard ones but those kept.
void closeAllBut(std::vector<int> kept) {
    std::ranges::sort(kept);
    unsigned from = STDERR_FILENO + 1;
    for (int descriptor : kept) {
        if (descriptor < static_cast<int>(from)) continue;
        if (descriptor > static_cast<int>(from)) close_range(from, descriptor - 1, 0);
        fcntl(descriptor, F_SETFD, 0);
        from = descriptor + 1;
    }
    close_range(from, ~0U, 0);
}

// As if killed: nothing is closed in order and nothing more is written. The same process starts again, so that
// whoever holds its input and output can go on talking to it.
[[noreturn]] void crash(std::span<char*> argv, const server::Ports& ports, const server::InheritedSockets& sockets) {
    std::vector<std::string> words = restartWords(argv, ports);
    std::vector<char*> restart;
    for (std::string& word : words) restart.push_back(word.data());
    restart.push_back(nullptr);
    // The connections must go, and so must the sockets that this process opened, or their ports would still be taken.
    // Inherited ones stay with the next start, so that nobody else can take their ports in between.
    closeAllBut({sockets.login, sockets.game, sockets.resource, sockets.package});
    execv("/proc/self/exe", restart.data());
    _exit(EXIT_FAILURE);
}

void serve(server::Server& server, const server::Options& options, int stopSignals, std::span<char*> argv) {
    pollfd sources[] = {{stopSignals, POLLIN}, {options.isControlled ? STDIN_FILENO : -1, POLLIN}};
    std::string input;
    while (true) {
        if (poll(sources, std::size(sources), -1) < 0) continue;
        if (sources[0].revents) return;

        std::array<char, 4096> chunk;
        const ssize_t size = read(STDIN_FILENO, chunk.data(), chunk.size());
        if (size <= 0) return;
        input.append(chunk.data(), size);
        for (size_t end; (end = input.find('\n')) != std::string::npos; input.erase(0, end + 1)) {
            if (input.compare(0, end, "crash") == 0) crash(argv, server.ports(), options.sockets);
            say(server.control(input.substr(0, end)));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    server::Options options{.packageFolder = stage::Files::packageFolder()};
    std::optional<uint32_t> time;

    CLI::App app(
        "Hero Hall's login, game, resource and package servers, on the loopback address. Port 0 picks a free one.");
    app.option_defaults()->always_capture_default();
    app.add_option("--data-dir", options.dataFolder, "Where accounts and players are kept")->required();
    app.add_option("--package-dir", options.packageFolder, "The game's package, for its configuration");
    app.add_option("--update-dir", options.updateFolder, "A newer res.db and pictures to serve");
    app.add_option("--login-port", options.ports.login);
    app.add_option("--game-port", options.ports.game);
    app.add_option("--resource-port", options.ports.resource);
    app.add_option("--package-port", options.ports.package);
    const char* inherited = "A listening socket to take instead of opening the port; it is kept across a crash";
    app.add_option("--login-fd", options.sockets.login, inherited);
    app.add_option("--game-fd", options.sockets.game, inherited);
    app.add_option("--resource-fd", options.sockets.resource, inherited);
    app.add_option("--package-fd", options.sockets.package, inherited);
    app.add_option("--seed", options.seed, "Makes the random rolls repeatable");
    app.add_option("--time", time, "Stops the clock at this Unix time");
    app.add_flag("--control", options.isControlled, "Take commands from standard input, and exit at its end");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) return app.exit(error);
        // A missing option is found before words that are no option, and would hide them.
        const std::vector<std::string> strays = app.remaining();
        const bool hidesStrays = !strays.empty() && dynamic_cast<const CLI::ExtrasError*>(&error) == nullptr;
        const std::string strayError = hidesStrays ? CLI::ExtrasError(strays).what() + std::string("; ") : "";
        std::fprintf(stderr, "server: %s%s; see --help\n", strayError.c_str(), error.what());
        return EXIT_FAILURE;
    }

    // Standard output carries only the answers that a test reads.
    stage::setLogSink([](const std::string& line) { std::fprintf(stderr, "server: %s\n", line.c_str()); });
    stage::Files::setPackageFolder(options.packageFolder);
    if (time) stage::Clock::set(*time);

    const int stopSignals = watchStopSignals();
    auto server = server::Server::start(options);
    if (!server) return EXIT_FAILURE;

    const server::Ports& ports = server->ports();
    say(stage::format("ready login=%u game=%u resource=%u package=%u", ports.login, ports.game, ports.resource,
                      ports.package));
    serve(*server, options, stopSignals, {argv, static_cast<size_t>(argc)});
}
