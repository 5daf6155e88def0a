/*
 * Plays a script as a chain of game processes against one server that outlives them. run() takes
 * the settings at the head, starts the server, then cuts the remaining steps at each restart or
 * kill and forks a child for every stretch. The child plays its steps in live() and answers only
 * with its exit status. What one life leaves to the next lies in files under the temporary folder,
 * the clocks among them. The account and the cue round are changed in the parent before a fork, so
 * that the next child inherits them.
 */
#include "tools/drive/Playthrough.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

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
// Must differ from EXIT_SUCCESS and EXIT_FAILURE, since runCuedLife() tells the three outcomes
// apart by exit status alone.
constexpr int kKilledOnCue = 3;
// Each round of a repeated cue gets further, so only a fault keeps it going this long.
constexpr int kMostCueRounds = 500;

// Both clocks go on from where the last life left them, as on a device that was not restarted with the game: the time
// since boot to the millisecond; the wall clock to the second, since the random draws are seeded by it and the scripts'
// battles rest on those draws.
void saveClocks(const std::string& path) {
    Files::write(
        path, std::to_string(stage::Clock::nowSeconds()) + " " + std::to_string(stage::Clock::sinceBootMilliseconds()));
}

void loadClocks(const std::string& path) {
    // These defaults serve the first life, which finds no saved file.
    int64_t wall = kStartTime;
    int64_t sinceBoot = stage::Clock::kSetSinceBoot * stage::Clock::kMillisecondsPerSecond;
    if (const auto saved = Files::read(path)) std::istringstream(*saved) >> wall >> sinceBoot;
    // The saved wall clock is in seconds and the time since boot in milliseconds, so only the
    // first is scaled: 1750248000 becomes 1750248000000.
    stage::Clock::setMilliseconds(wall * stage::Clock::kMillisecondsPerSecond, sinceBoot);
}

// True for a cued kill as well, so run() has to ask isCue() before it treats the step as a plain
// ending.
bool endsLife(const Step& step) {
    return step.verb() == "restart" || step.verb() == "kill";
}

// "kill at [each] TEXT ..."
bool isCue(const Step& step) {
    // More than two words means that a text follows "at", which also keeps words[2] in range for
    // isRepeatedCue(). A quoted "at" does not make a cue.
    return step.verb() == "kill" && step.words.size() > 2 && step.words[1].text == "at" && !step.words[1].quoted;
}

bool isRepeatedCue(const Step& step) {
    return isCue(step) && step.words[2].text == "each" && !step.words[2].quoted;
}

bool tellsSecret(const std::string& log) {
    const DeviceInfo* device = DeviceInfo::getDeviceInfo();
    const auto tells = [&](const std::string& secret) {
        // An empty secret would be found in every text, so it must not count.
        return !secret.empty() && log.find(secret) != std::string::npos;
    };
    return device && (tells(device->getClientID()) || tells(device->getPassword()));
}

void report(const Step& step, const Failure& failure, const Session& session, const std::string& shotFolder) {
    const auto& log = session.log();
    // Headed, since under -v these lines have been printed already and would read as the game's own repeats.
    if (!log.empty()) std::printf("  the game's last lines of log, again:\n");
    // Taking the smaller count keeps the unsigned subtraction from wrapping: 30 lines start at
    // index 18, 5 lines at index 0.
    for (size_t i = log.size() - std::min(log.size(), kLogLinesOnFailure); i < log.size(); ++i) {
        std::printf("    %s\n", log[i].c_str());
    }
    std::printf("%s: %s\n  FAILED: %s\n  see %sfailure.png and failure.txt\n", step.place.c_str(), step.line.c_str(),
                failure.what(), shotFolder.c_str());
}

}  // namespace

Playthrough::Playthrough(PlaythroughOptions options) : m_options(std::move(options)) {
    m_folder = std::filesystem::temp_directory_path() / "herohall-drive-XXXXXX";
    // Replaces the X's in place, so m_folder holds the real name afterwards.
    if (!mkdtemp(m_folder.data())) throw Failure("cannot make a temporary folder");
    // Comes after mkdtemp(), whose template has to end in the X's. Paths below are made by plain
    // appending and rely on this slash.
    m_folder += '/';
    // Joining an empty path leaves a separator at the end, which serverLog() needs.
    m_options.shotFolder = std::filesystem::absolute(m_options.shotFolder) / "";
    std::filesystem::create_directories(m_options.shotFolder);
    // The server begins at the same wall time that loadClocks() gives the first life.
    m_serverOptions = {"--data-dir", m_folder + "server", "--seed", "1", "--time", std::to_string(kStartTime)};
}

Playthrough::~Playthrough() {
    // The server's data lies in the folder, so it goes before the folder does.
    m_server.reset();
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, as a destructor must not
    // throw.
    std::filesystem::remove_all(m_folder, ignored);
}

// Stops at the first step that is no setting, so these verbs count only at the head. Has to run
// before the server is made, because some of them add to its options.
std::span<const Step> Playthrough::configure(std::span<const Step> steps) {
    for (; !steps.empty(); steps = steps.subspan(1)) {
        Arguments arguments(steps.front());
        const std::string& verb = steps.front().verb();
        if (verb == "account") {
            m_options.account = arguments.take().text;
        } else if (verb == "size") {
            // Braces evaluate from left to right, so the first number in the script is the first
            // of the pair.
            m_options.window.size = {arguments.takeNumber(), arguments.takeNumber()};
        } else if (verb == "server-options") {
            while (!arguments.atEnd()) m_serverOptions.push_back(arguments.take().text);
        } else if (verb == "offer-config") {
            offerConfiguration(static_cast<uint32_t>(arguments.takeNumber()));
        } else if (verb == "offer-file") {
            // Taken on its own line because the order in which call arguments are evaluated is not
            // fixed; two take() calls in one call could swap the words.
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
    // The folder exists from the first offer on, so the option is added just once however many
    // files are offered.
    if (!std::filesystem::exists(folder)) m_serverOptions.insert(m_serverOptions.end(), {"--update-dir", folder});
    const auto contents = Files::read(packageFile);
    if (!contents || !Files::write(folder + name, *contents)) throw Failure("cannot offer " + packageFile);
    return folder + name;
}

void Playthrough::offerConfiguration(uint32_t version) {
    const ResCfg record(version);
    // The record goes into the offered copy, whose path offerFile() returns, and not into the
    // package's own file.
    ResManage(offerFile("res.db", "InitFile/res.db")).setResCfg(&record);
}

bool Playthrough::run(std::span<const Step> steps) {
    steps = configure(steps);
    m_server = std::make_unique<LocalServer>(m_serverOptions, serverLog());

    bool passed = true;
    // For "tap, restart, tap" this runs two lives of one step each, the second with no ending. A
    // script that closes with a restart or kill still gets a last life, with no steps.
    for (auto begin = steps.begin(); passed;) {
        const auto end = std::find_if(begin, steps.end(), endsLife);
        if (end != steps.end() && isCue(*end)) {
            // The cue belongs to the life that it ends, and so does the step that it is to interrupt.
            const auto last = end + std::min<std::ptrdiff_t>(2, steps.end() - end);
            // The span holds the cue too, since live() arms it on reaching it. The next life
            // starts after the interrupted step, which is not played again.
            passed = runCuedLife({begin, last}, *end);
            begin = last;
            continue;
        }
        passed = runLife({begin, end}, end == steps.end() ? nullptr : &*end) == EXIT_SUCCESS;
        if (end == steps.end()) break;
        // A word after restart or kill names the account for the lives that follow, until another
        // one replaces it.
        if (Arguments arguments(*end); !arguments.atEnd()) m_options.account = arguments.take().text;
        begin = end + 1;
    }
    // Reached after a failed life too, so the server is stopped either way, and its own error
    // fails a run that had passed.
    if (m_server->stop()) return passed;
    std::printf("FAILED: the server ended with an error:\n%s", Files::read(serverLog()).value_or("").c_str());
    return false;
}

int Playthrough::runLife(std::span<const Step> steps, const Step* ending) {
    // Text still in the buffer would be copied by fork() and printed by both processes.
    std::fflush(stdout);
    const pid_t life = fork();
    // exit() rather than a return, which would stop the server; and rather than _exit(), which skips the leak check.
    if (life == 0) std::exit(live(steps, ending) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    waitpid(life, &status, 0);
    // A process that died of a signal has no exit status to read, so this is asked first.
    if (WIFSIGNALED(status)) {
        std::printf("FAILED: the game died of signal %d\n", WTERMSIG(status));
        return EXIT_FAILURE;
    }
    return WEXITSTATUS(status);
}

bool Playthrough::runCuedLife(std::span<const Step> steps, const Step& cue) {
    // Here only the kill itself is a pass; a life that plays to its end, or fails, is not.
    if (!isRepeatedCue(cue)) return runLife(steps, &cue) == kKilledOnCue;
    // The round is a member set before the fork, so armCue() reads it in the child.
    for (m_cueRound = 1; m_cueRound <= kMostCueRounds; ++m_cueRound) {
        const int status = runLife(steps, &cue);
        if (status != kKilledOnCue) {
            // The round that got through was not killed: if it was the fifth, there were 4 kills.
            if (m_options.verbose) std::printf("%s: killed %d times\n", cue.place.c_str(), m_cueRound - 1);
            return status == EXIT_SUCCESS;
        }
    }
    std::printf("%s: %s\n  FAILED: still killed after %d rounds\n", cue.place.c_str(), cue.line.c_str(),
                kMostCueRounds);
    return false;
}

void Playthrough::armCue(Session& session, const Step& cue) const {
    Arguments arguments(cue);
    // Skips the "at".
    arguments.take();
    const bool repeats = arguments.accept("each");
    const std::string text = arguments.take().text;
    // A repeated cue comes later in each round, unless its count is fixed: for work that a killed round keeps.
    int nth = repeats ? m_cueRound : 1;
    if (arguments.accept("nth")) {
        nth = static_cast<int>(arguments.takeNumber());
    } else if (repeats && arguments.accept("every")) {
        // With "every 3", rounds 1, 2 and 3 wait for occurrences 3, 6 and 9; with "nth 4", each
        // round waits for the fourth.
        nth *= static_cast<int>(arguments.takeNumber());
    }
    if (!arguments.atEnd()) throw Failure("cannot make sense of: " + arguments.takeRest());
    // Catches "nth 0" and "every 0", which both come to 0.
    if (nth < 1) throw Failure("a cue counts from 1");

    // _exit() runs no destructors and flushes nothing, so the life breaks off where it stands. The
    // clocks and the printed text would be lost if they were not saved by hand first. The path is
    // captured by value because the callback outlives this call.
    session.killOnCue(text, nth, [clock = m_folder + "memory/clock"] {
        saveClocks(clock);
        std::fflush(stdout);
        _exit(kKilledOnCue);
    });
}

bool Playthrough::live(std::span<const Step> steps, const Step* ending) {
    const std::string memory = m_folder + "memory/";
    // The same folders in every life, so the game finds what it wrote before.
    Files::setWritableFolder(m_folder + "game");
    Files::setPrivateFolder(m_folder + "private");
    loadClocks(memory + "clock");
    LaunchSettings::current().account = m_options.account;
    m_server->serveGame();

    Session session(m_options.window, m_options.verbose, m_options.gauge);
    // Declared after the session, to which it keeps a reference, and so destroyed before it.
    Player player(session, *m_server, m_options.shotFolder, memory);
    for (const Step& step : steps) {
        if (m_options.verbose) std::printf("%s: %s\n", step.place.c_str(), step.line.c_str());
        try {
            // A cue is armed only when its turn comes, so it cannot kill during the steps before
            // it. Other steps are offered to the gauge first, and go to the player if it does not
            // take them.
            if (isCue(step)) {
                armCue(session, step);
            } else if (!m_options.gauge || !m_options.gauge->play(step, session)) {
                player.play(step);
            }
        } catch (const Failure& failure) {
            report(step, failure, session, m_options.shotFolder);
            player.saveEvidence();
            return false;
        }
    }

    // A repeated cue that has not come is the round that got through.
    if (ending && isCue(*ending) && !isRepeatedCue(*ending) && session.isKillOnCueArmed()) {
        std::printf("%s: %s\n  FAILED: the game never got there\n", ending->place.c_str(), ending->line.c_str());
        return false;
    }

    if (std::ranges::any_of(session.log(), tellsSecret) || tellsSecret(Files::read(serverLog()).value_or(""))) {
        std::printf("FAILED: a log holds the player's token or password\n");
        return false;
    }

    if (m_options.gauge) m_options.gauge->endLife();
    saveClocks(memory + "clock");
    // A kill leaves the session and the player undestroyed, while a restart returns and tears both
    // down. A repeated cue that did not come is a kill by its verb, so it ends this way too.
    if (ending && ending->verb() == "kill") _exit(EXIT_SUCCESS);
    if (!ending && m_options.window.mode == stage::DisplayMode::Window) session.handOver();
    return true;
}

}  // namespace drive
