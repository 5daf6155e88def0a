// Runs the driver beside the test program as a user does.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempFolders.h"

struct DriverRun {
    int status = -1;
    std::string output;
};

// The driver beside this program, with these arguments; what it prints, and its exit status.
inline DriverRun drive(const std::string& arguments) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("herohall-drive");
    DriverRun run;
    FILE* out = popen((program.string() + " " + arguments).c_str(), "r");
    if (!out) return run;
    std::array<char, 4096> chunk;
    for (size_t size; (size = std::fread(chunk.data(), 1, chunk.size(), out)) > 0;)
        run.output.append(chunk.data(), size);
    const int status = pclose(out);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Writes the steps as a script, with `include` taken from the playthroughs' common steps, and returns its path.
inline std::string writeScript(const TempFolders& folders, const std::vector<std::string>& steps) {
    const std::string script = folders.path("steps.play");
    std::ofstream file(script);
    for (const std::string& step : steps) {
        file << (step.starts_with("include ") ? "include " HEROHALL_PLAYTHROUGHS_DIR "/common/" + step.substr(8) : step)
             << '\n';
    }
    return script;
}

// Plays the steps as a script.
inline DriverRun play(const TempFolders& folders, const std::vector<std::string>& steps) {
    return drive(writeScript(folders, steps) + " --shots " + folders.path("shots"));
}
