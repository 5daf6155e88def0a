// herohall-content: builds the game's package from the text sources in content/.
#include "tools/content/package/ContactSheet.h"
#include "tools/content/package/Sources.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

using namespace content;

namespace {

using Words = std::vector<std::string>;

constexpr const char* kUsage = R"(usage: herohall-content COMMAND
  build FOLDER                   bring the package in FOLDER up to date
  check                          fail on any complaint about the sources, duplicate names included
  sheet OUT.png WORD...          draw the pictures whose paths hold one of the words
  try OUT.png LINE...            draw recipe lines that are in no file yet
  emblems WORD...                list the emblems whose names hold one of the words
  emblem-sheet OUT.png WORD...   draw those emblems
environment: HEROHALL_CONTENT_JOBS (threads), HEROHALL_CONTENT_CACHE (a folder of finished renderings)
)";

// An unset variable reads the same as an empty one; for the cache folder, empty means that no
// cache is used.
std::string setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

unsigned threadCount() {
    // hardware_concurrency may return 0 when the count is unknown, so the result is raised to at
    // least one thread, as is a setting of 0 or less.
    const double wanted = parseNumber(setting("HEROHALL_CONTENT_JOBS")).value_or(std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::max(wanted, 1.0));
}

/// The program lies in build/<preset>/bin of the checkout whose content it builds.
SourcePaths sourcePaths() {
    std::error_code ignored;
    // The first ".." takes off the program's own name and the others three folders:
    // /work/build/debug/bin/tool leads to /work/content. If the link cannot be read, the path
    // stays relative to the working directory.
    const fs::path folder = (fs::read_symlink("/proc/self/exe", ignored) / "../../../../content").lexically_normal();
    return {folder, folder / "node_modules/@iconify-json/game-icons/icons.json", HEROHALL_FONT_DIR};
}

// A name matches if it contains at least one of the words, with case respected; no words match
// nothing.
Words matchingEmblems(const ArtLibrary& library, const Words& wanted) {
    Words names;
    for (const auto& entry : library.emblems) {
        const auto isInName = [&](const std::string& word) { return entry.first.find(word) != word.npos; };
        if (std::ranges::any_of(wanted, isInName)) names.push_back(entry.first);
    }
    return names;
}

std::vector<Picture> drawLines(ArtLibrary& library, const Words& lines, Problems& problems) {
    std::vector<Picture> pictures;
    for (const std::string& line : lines) {
        std::string error;
        // Parsing and drawing share one error string, tested once below. A line that fails is
        // reported under its own text and the remaining lines are still drawn.
        if (const auto recipe = Recipe::parse("", line, error)) {
            std::ranges::move(recipe->draw(library, error), std::back_inserter(pictures));
        }
        if (!error.empty()) problems.errors.push_back(line + ": " + error);
    }
    return pictures;
}

/// False when the command line makes no sense.
bool run(const std::string& command, const Words& operands, Sources& sources, Problems& problems) {
    // What follows the output file. The test for emptiness keeps the start from passing the end
    // when there are no operands.
    const Words rest(operands.begin() + (operands.empty() ? 0 : 1), operands.end());
    // Needs at least one operand, for the file's name; the commands that call it have checked that
    // `rest` is not empty, which implies two.
    const auto writeSheet = [&](const std::vector<Picture>& pictures) {
        if (!writeFile(operands.front(), contactSheet(pictures, threadCount(), problems))) {
            problems.errors.push_back("cannot write " + operands.front());
        }
    };
    if (command == "build" && operands.size() == 1) {
        const auto jobs = sources.jobs();
        PackageWriter writer(operands.front(), setting("HEROHALL_CONTENT_CACHE"), threadCount());
        std::printf("content: %zu of %zu made\n", writer.update(jobs, problems), jobs.size());
    } else if (command == "check") {
        // The list of jobs is thrown away; the call is made for the complaints it leaves in
        // `problems`.
        sources.jobs();
        // The warnings are moved, not copied, so that main prints each of them once, as an error,
        // and returns 1.
        std::ranges::move(std::exchange(problems.warnings, {}), std::back_inserter(problems.errors));
    } else if (command == "sheet" && !rest.empty()) {
        writeSheet(sources.pictures(rest));
    } else if (command == "try" && !rest.empty()) {
        writeSheet(drawLines(sources.library(), rest, problems));
    } else if (command == "emblems") {
        for (const std::string& name : matchingEmblems(sources.library(), operands)) std::puts(name.c_str());
    } else if (command == "emblem-sheet" && !rest.empty()) {
        Words lines = matchingEmblems(sources.library(), rest);
        // The right side is built before the line grows, so the name appears twice: "owl" becomes
        // "owl 110x110 Emblem name=owl", the first being the file's name and the second the
        // template's parameter.
        for (std::string& line : lines) line += " 110x110 Emblem name=" + line;
        writeSheet(drawLines(sources.library(), lines, problems));
    } else {
        // Reached by an unknown command and also by a known one with the wrong number of operands.
        return false;
    }
    return true;
}

}  // namespace

// Exits with 0 on success, 1 when there are errors and 2 for a wrong command line; warnings alone
// do not count. setenv is told not to overwrite, so a value already in the environment wins.
int main(int argc, char** argv) {
    // The renderer's own thread pool would escape the limit on threads.
    setenv("RAYON_NUM_THREADS", std::to_string(threadCount()).c_str(), 0);
    Problems problems;
    Sources sources(sourcePaths(), problems);
    // The count is tested first because the operands start at argv + 2, which would lie past the
    // end if no command were given.
    if (argc < 2 || !run(argv[1], Words(argv + 2, argv + argc), sources, problems)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    for (const std::string& warning : problems.warnings) std::fprintf(stderr, "warning: %s\n", warning.c_str());
    for (const std::string& error : problems.errors) std::fprintf(stderr, "error: %s\n", error.c_str());
    return problems.errors.empty() ? 0 : 1;
}
