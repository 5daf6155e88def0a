#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "stage/app/WindowOptions.h"
#include "tools/drive/Script.h"

namespace drive {

class Gauge;
class LocalServer;
class Session;

struct PlaythroughOptions {
    std::string shotFolder;
    std::string account;
    stage::WindowOptions window{stage::DisplayMode::Offscreen};
    bool verbose = false;
    // Each life of the game works on a copy of it, in its own process.
    Gauge* gauge = nullptr;
};

// A whole run of a script, in a temporary folder and against a server of its own. Each life of the game is a process
// of its own, so that a restart keeps nothing but what the game wrote down.
class Playthrough {
public:
    explicit Playthrough(PlaythroughOptions options);
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;
    ~Playthrough();

    bool run(std::span<const Step> steps);

private:
    // Takes the settings at the head of a script, and returns the steps after them.
    std::span<const Step> configure(std::span<const Step> steps);
    // Puts a copy of a package file among the server's downloads, and returns its path.
    std::string offerFile(const std::string& name, const std::string& packageFile);
    void offerConfiguration(uint32_t version);
    std::string serverLog() const { return m_options.shotFolder + "server.log"; }
    // `ending` is the restart or kill step that follows; null for the last life. Gives the life's exit status.
    int runLife(std::span<const Step> steps, const Step* ending);
    // A life that is to be killed on a cue, during the step after it; or killed again and again, ever later.
    bool runCuedLife(std::span<const Step> steps, const Step& cue);
    bool live(std::span<const Step> steps, const Step* ending);
    void armCue(Session& session, const Step& cue) const;

    PlaythroughOptions m_options;
    std::string m_folder;
    std::vector<std::string> m_serverOptions;
    std::unique_ptr<LocalServer> m_server;
    // Which of the lives of a repeated cue this is, from 1.
    int m_cueRound = 1;
};

}  // namespace drive
