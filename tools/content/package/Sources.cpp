/*
 * Reads recipes, scores and plain files from the content folder and turns them into pictures or
 * into jobs that carry paths, a fingerprint and a function making the bytes. The three kinds claim
 * their paths in one shared map, so what is read earlier keeps a path and the later definition
 * gets a warning. That map lives as long as the object, so a path handed out by one call of
 * `pictures` or `jobs` counts as taken in the next. Drawing happens while the jobs are listed;
 * encoding and copying wait until a job's function runs.
 */
#include "tools/content/package/Sources.h"

#include "io/RZEncrypt.h"
#include "tools/content/draw/Raster.h"
#include "tools/content/sound/Encoders.h"

#include <algorithm>
#include <numeric>

namespace content {
namespace {

constexpr const char* kLetteringFont = "LXGWWenKai-Bold.ttf";
// The game descrambles every picture that it reads from these.
constexpr std::string_view kScrambledFolders[] = {"resUpdate", "Scence", "UIHeroSancAni"};

// The text is taken by value and changed in place, so its length stays the same.
std::string scrambled(std::string bytes) {
    rzio::RZEncrypt::simEncrypt(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    return bytes;
}

// The first path decides the format for all tiles of the picture, so there must be at least one.
bool isJpeg(const Picture& picture) {
    return picture.files.front().ends_with(".jpg");
}

uint64_t fingerprintOf(const Picture& picture) {
    // Running all 256 byte values through the scrambler puts its present behaviour into the
    // fingerprint, so a change to the scrambling also changes the fingerprints of scrambled
    // pictures.
    std::string everyByte(256, '\0');
    std::iota(everyByte.begin(), everyByte.end(), '\0');
    std::string settings = isJpeg(picture) ? "jpeg" : "png";
    for (int count : {picture.strip.columns, picture.tiles.columns, picture.tiles.rows}) {
        settings += ' ' + std::to_string(count);
    }
    uint64_t fingerprint = content::fingerprintOf(settings + (picture.scrambled ? scrambled(everyByte) : ""));
    // Each frame is hashed on top of the result so far, which makes one number depend on the
    // settings and all frames.
    for (const std::string& frame : picture.frames) fingerprint = content::fingerprintOf(frame, fingerprint);
    return fingerprint;
}

std::vector<std::string> encodeFiles(const Picture& picture, std::string& error) {
    std::vector<std::string> contents;
    const auto whole = Raster::render(picture, error);
    // Gives one file per tile, in the order of the tile index. If rendering gave nothing, the loop
    // does not run and the list stays empty.
    for (int index = 0; whole && index < picture.tiles.cells(); ++index) {
        const Raster tile = whole->tile(picture.tiles, index);
        std::string bytes = isJpeg(picture) ? tile.jpeg() : tile.png();
        contents.push_back(picture.scrambled ? scrambled(std::move(bytes)) : std::move(bytes));
    }
    return contents;
}

std::vector<std::string> encodeFiles(const Score& score, std::string& error) {
    const Samples samples = synthesise(score);
    // Any name that does not end in ".mp3" is encoded as Ogg.
    std::string bytes = score.name.ends_with(".mp3") ? encodeMp3(samples) : encodeOgg(samples);
    if (!bytes.empty()) return {std::move(bytes)};
    error = "cannot be encoded";
    return {};
}

// A word may match anywhere in a path. An empty `wanted` matches nothing, which is why `pictures`
// tests for it separately.
bool holdsAny(const std::vector<std::string>& files, const std::vector<std::string>& wanted) {
    const auto holds = [](const std::string& file, const std::string& word) { return file.find(word) != file.npos; };
    return std::ranges::find_first_of(files, wanted, holds) != files.end();
}

}  // namespace

Sources::Sources(SourcePaths paths, Problems& problems) : m_paths(std::move(paths)), m_problems(problems) {
    m_library.loadTemplates(m_paths.content / "templates", problems);
    m_library.loadPalette(m_paths.content / "palette.txt", problems);
    m_library.loadEmblems(m_paths.emblems, problems);
    const fs::path font = m_paths.fonts / kLetteringFont;
    if (!m_library.typeface.open(font)) problems.errors.push_back("cannot open " + font.string());
}

std::vector<Picture> Sources::pictures(const std::vector<std::string>& wanted) {
    std::vector<Picture> all;
    for (const fs::path& file : listFiles(m_paths.content / "recipes", ".recipe")) {
        // The folder is the file name up to its first dot, so "Scence.extra.recipe" also belongs
        // to "Scence".
        const std::string folder = split(file.filename().string(), '.').front();
        for (const SourceLine& line : readLines(file)) {
            std::string error;
            auto recipe = Recipe::parse(folder, line.text, error);
            // `claim` records the paths, so it comes last: a recipe that was not asked for must
            // not occupy them.
            if (recipe && (wanted.empty() || holdsAny(recipe->files(), wanted)) &&
                claim(recipe->files(), line.origin)) {
                if (std::ranges::count(kScrambledFolders, folder) > 0) recipe->scrambleUnlessPlain();
                std::ranges::move(recipe->draw(m_library, error), std::back_inserter(all));
            }
            // Parsing and drawing share `error`, so a failure of either is reported here with its
            // line, and the next line is still read.
            if (!error.empty()) m_problems.errors.push_back(line.origin + ": " + error);
        }
    }
    return all;
}

std::vector<Job> Sources::jobs() {
    std::vector<Job> jobs;
    // The music takes longest, so it starts first.
    addSounds(jobs);
    for (Picture& picture : pictures()) {
        // The paths and the fingerprint are taken before the next statement moves the picture
        // away.
        Job& job = jobs.emplace_back(Job{picture.files, fingerprintOf(picture), {}});
        // The function owns its picture, because it may run long after this loop has ended.
        job.make = [picture = std::move(picture)](std::string& error) { return encodeFiles(picture, error); };
    }
    const fs::path plainFiles = m_paths.content / "files";
    for (const fs::path& file : listFiles(plainFiles, "")) addCopy(jobs, file.lexically_relative(plainFiles), file);
    for (const SourceLine& line : readLines(m_paths.content / "fonts.txt")) {
        // A line with a single word uses it both as the path in the package and as the name of the
        // font file.
        const auto fields = words(line.text);
        addCopy(jobs, fields.front(), m_paths.fonts / fields.back());
    }
    return jobs;
}

/// The first definition of a path wins.
bool Sources::claim(const std::vector<std::string>& files, const std::string& origin) {
    // All paths are checked before one is recorded, so a refused definition leaves none of its
    // paths behind.
    for (const std::string& file : files) {
        const auto earlier = m_origins.find(file);
        if (earlier == m_origins.end()) continue;
        m_problems.warnings.push_back(origin + ": " + file + " is already made by " + earlier->second);
        return false;
    }
    for (const std::string& file : files) m_origins.emplace(file, origin);
    return true;
}

void Sources::addSounds(std::vector<Job>& jobs) {
    for (const fs::path& source : listFiles(m_paths.content / "sounds", ".score")) {
        for (const Score& score : readScores(readLines(source), m_problems)) {
            const std::vector<std::string> files{"music/" + score.name};
            const auto make = [score](std::string& error) { return encodeFiles(score, error); };
            // The fingerprint covers the score's text, including the instruments and phrases
            // defined before it, so editing one of those changes it too.
            if (claim(files, score.origin)) jobs.push_back({files, content::fingerprintOf(score.source), make});
        }
    }
}

void Sources::addCopy(std::vector<Job>& jobs, const std::string& file, const fs::path& original) {
    if (!claim({file}, original.string())) return;
    // A failure here needs no report, since the job reads the same file and reports it if that
    // fails.
    std::error_code ignored;
    const auto written = fs::last_write_time(original, ignored).time_since_epoch().count();
    const auto copy = [original](std::string& error) -> std::vector<std::string> {
        if (auto bytes = readFile(original)) return {std::move(*bytes)};
        error = "cannot read " + original.string();
        return {};
    };
    // The path and the time of writing stand for the contents, so the file need not be read to get
    // its fingerprint.
    jobs.push_back({{file}, content::fingerprintOf(original.string() + std::to_string(written)), copy, false});
}

}  // namespace content
