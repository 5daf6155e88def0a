#include "tools/drive/Playthrough.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "config/database/ResManage.h"
#include "config/device/DeviceInfo.h"
#include "config/device/LaunchSettings.h"
#include "config/player/ResCfg.h"
#include "stage/base/Clock.h"
#include "stage/base/Files.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Gauge.h"
#include "tools/drive/LocalServer.h"
#include "tools/drive/Player.h"
#include "tools/drive/Session.h"

namespace drive {

using stage::Files;

namespace {

// Noon UTC on Wednesday 18 June 2025: well inside a day, a week and a month.
constexpr int64_t kStartTime = 1750248000;
constexpr size_t kLogLinesOnFailure = 12;

bool endsLife(const Step& step) {
    return step.verb() == "restart" || step.verb() == "kill";
}

bool tellsSecret(const std::string& log) {
    const DeviceInfo* device = DeviceInfo::getDeviceInfo();
    const auto tells = [&](const std::string& secret) {
        return !secret.empty() && log.find(secret) != std::string::npos;
    };
    return device && (tells(device->getClientID()) || tells(device->getPassword()));
}

void report(const Step& step, const Failure& failure, const Session& session, const std::string& shotFolder) {
    const auto& log = session.log();
    for (size_t i = log.size() - std::min(log.size(), kLogLinesOnFailure); i < log.size(); ++i) {
        std::printf("    %s\n", log[i].c_str());
    }
    std::printf("%s: %s\n  FAILED: %s\n  see %sfailure.png and failure.txt\n", step.place.c_str(), step.line.c_str(),
                failure.what(), shotFolder.c_str());
}

}  // namespace

Playthrough::Playthrough(PlaythroughOptions options) : m_options(std::move(options)) {
    m_folder = std::filesystem::temp_directory_path() / "herohall-drive-XXXXXX";
    if (!mkdtemp(m_folder.data())) throw Failure("cannot make a temporary folder");
    m_folder += '/';
    m_options.shotFolder = std::filesystem::absolute(m_options.shotFolder) / "";
    std::filesystem::create_directories(m_options.shotFolder);
    m_serverOptions = {"--data-dir", m_folder + "server", "--seed", "1", "--time", std::to_string(kStartTime)};
}

Playthrough::~Playthrough() {
    m_server.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::span<const Step> Playthrough::configure(std::span<const Step> steps) {
    for (; !steps.empty(); steps = steps.subspan(1)) {
        Arguments arguments(steps.front());
        const std::string& verb = steps.front().verb();
        if (verb == "account") {
            m_options.account = arguments.take().text;
        } else if (verb == "size") {
            m_options.window.size = {arguments.takeNumber(), arguments.takeNumber()};
        } else if (verb == "server-options") {
            while (!arguments.atEnd()) m_serverOptions.push_back(arguments.take().text);
        } else if (verb == "offer-config") {
            offerConfiguration(static_cast<uint32_t>(arguments.takeNumber()));
        } else if (verb == "offer-file") {
            const std::string name = arguments.take().text;
            offerFile(name, arguments.take().text);
        } else {
            break;
        }
    }
    return steps;
}

std::string Playthrough::offerFile(const std::string& name, const std::string& packageFile) {
    const std::string folder = m_folder + "update/";
    if (!std::filesystem::exists(folder)) m_serverOptions.insert(m_serverOptions.end(), {"--update-dir", folder});
    const auto contents = Files::read(packageFile);
    if (!contents || !Files::write(folder + name, *contents)) throw Failure("cannot offer " + packageFile);
    return folder + name;
}

void Playthrough::offerConfiguration(uint32_t version) {
    const ResCfg record(version);
    ResManage(offerFile("res.db", "InitFile/res.db")).setResCfg(&record);
}

bool Playthrough::run(std::span<const Step> steps) {
    steps = configure(steps);
    m_server = std::make_unique<LocalServer>(m_serverOptions, serverLog());

    bool passed = true;
    for (auto begin = steps.begin(); passed;) {
        const auto end = std::find_if(begin, steps.end(), endsLife);
        passed = runLife({begin, end}, end == steps.end() ? nullptr : &*end);
        if (end == steps.end()) break;
        if (Arguments arguments(*end); !arguments.atEnd()) m_options.account = arguments.take().text;
        begin = end + 1;
    }
    if (m_server->stop()) return passed;
    std::printf("FAILED: the server ended with an error:\n%s", Files::read(serverLog()).value_or("").c_str());
    return false;
}

bool Playthrough::runLife(std::span<const Step> steps, const Step* ending) {
    std::fflush(stdout);
    const pid_t life = fork();
    // exit() rather than a return, which would stop the server; and rather than _exit(), which skips the leak check.
    if (life == 0) std::exit(live(steps, ending) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    waitpid(life, &status, 0);
    if (WIFSIGNALED(status)) std::printf("FAILED: the game died of signal %d\n", WTERMSIG(status));
    return status == 0;
}

bool Playthrough::live(std::span<const Step> steps, const Step* ending) {
    const std::string memory = m_folder + "memory/";
    Files::setWritableFolder(m_folder + "game");
    Files::setPrivateFolder(m_folder + "private");
    stage::Clock::set(std::stoll(Files::read(memory + "clock").value_or(std::to_string(kStartTime))));
    LaunchSettings::current().account = m_options.account;
    m_server->serveGame();

    Session session(m_options.window, m_options.verbose, m_options.gauge);
    Player player(session, *m_server, m_options.shotFolder, memory);
    for (const Step& step : steps) {
        if (m_options.verbose) std::printf("%s: %s\n", step.place.c_str(), step.line.c_str());
        try {
            if (!m_options.gauge || !m_options.gauge->play(step, session)) player.play(step);
        } catch (const Failure& failure) {
            report(step, failure, session, m_options.shotFolder);
            player.saveEvidence();
            return false;
        }
    }

    if (std::ranges::any_of(session.log(), tellsSecret) || tellsSecret(Files::read(serverLog()).value_or(""))) {
        std::printf("FAILED: a log holds the player's token or password\n");
        return false;
    }

    if (m_options.gauge) m_options.gauge->endLife();
    Files::write(memory + "clock", std::to_string(stage::Clock::nowSeconds()));
    if (ending && ending->verb() == "kill") _exit(EXIT_SUCCESS);
    if (!ending && m_options.window.mode == stage::DisplayMode::Window) session.handOver();
    return true;
}

}  // namespace drive
