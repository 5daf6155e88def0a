/*
 * Carries out the jobs whose files are out of date and records what was made. update reads the
 * stamps of the last run, lets threads check and run the jobs, then goes through the results on
 * its own thread to write new stamps and delete leftovers. A stamp joins a job's fingerprint to a
 * file's position; it decides whether a file is current and also names its copy in the cache.
 */
#include "tools/content/package/PackageWriter.h"

#include "tools/content/package/Parallel.h"

namespace content {
namespace {

/// Names the bytes of one of a job's files, in the stamp file and in the cache.
std::string stampOf(const Job& job, size_t file) {
    return std::to_string(job.fingerprint) + '-' + std::to_string(file);
}

}  // namespace

// The result depends on the order of the bytes but not on how they are split: folding in "a" and
// then "b" equals folding in "ab". Overflow simply wraps, as the type is unsigned.
uint64_t fingerprintOf(std::string_view bytes, uint64_t soFar) {
    for (unsigned char byte : bytes) soFar = (soFar ^ byte) * 0x100000001B3;
    return soFar;
}

PackageWriter::PackageWriter(fs::path package, fs::path cache, unsigned threads)
    : m_package(std::move(package)), m_cache(std::move(cache)), m_threads(threads) {}

size_t PackageWriter::update(const std::vector<Job>& jobs, Problems& problems) {
    Stamps earlier = readStamps();
    // One slot for each job lets the threads report without a lock and keeps the errors in the
    // order of the jobs.
    std::vector<std::string> errors(jobs.size());
    std::atomic<size_t> carriedOut = 0;
    inParallel(jobs.size(), m_threads, [&](size_t index) {
        if (isCurrent(jobs[index], earlier)) return;
        errors[index] = run(jobs[index]);
        ++carriedOut;
    });

    std::string stamps;
    for (size_t index = 0; index < jobs.size(); ++index) {
        const Job& job = jobs[index];
        if (!errors[index].empty()) {
            problems.errors.push_back(job.files.front() + ": " + errors[index]);
            // A failed job gets no stamps, so the next run tries it again. Its files also stay in
            // `earlier`, and those from the last run are deleted below.
            continue;
        }
        for (size_t file = 0; file < job.files.size(); ++file) {
            stamps += stampOf(job, file) + ' ' + job.files[file] + '\n';
            // What is left in the map after the loop are the files that no successful job accounts
            // for.
            earlier.erase(job.files[file]);
        }
    }
    std::error_code ignored;
    for (const auto& [file, stamp] : earlier) fs::remove(m_package / file, ignored);
    if (!writeFile(stampFile(), stamps)) problems.errors.push_back("cannot write " + stampFile().string());
    return carriedOut;
}

fs::path PackageWriter::stampFile() const {
    return m_package / ".stamps";
}

PackageWriter::Stamps PackageWriter::readStamps() const {
    Stamps stamps;
    for (const SourceLine& line : readLines(stampFile())) {
        // A stamp holds no blank, so the first one ends it and the file's name may contain more:
        // "123-0 art/a b.png" gives the stamp "123-0".
        const size_t blank = line.text.find(' ');
        if (blank != line.text.npos) stamps[line.text.substr(blank + 1)] = line.text.substr(0, blank);
    }
    return stamps;
}

bool PackageWriter::isCurrent(const Job& job, const Stamps& stamps) const {
    std::error_code ignored;
    for (size_t file = 0; file < job.files.size(); ++file) {
        const auto found = stamps.find(job.files[file]);
        if (found == stamps.end() || found->second != stampOf(job, file)) return false;
        // A matching stamp is not enough, since the file may have been deleted by hand. One
        // missing file makes the whole job run again.
        if (!fs::exists(m_package / job.files[file], ignored)) return false;
    }
    return true;
}

std::vector<std::string> PackageWriter::cachedOrMade(const Job& job, std::string& error) const {
    if (m_cache.empty() || !job.worthCaching) return job.make(error);
    std::vector<std::string> contents;
    for (size_t file = 0; file < job.files.size(); ++file) {
        if (auto bytes = readFile(m_cache / stampOf(job, file))) contents.push_back(std::move(*bytes));
    }
    // The cache counts only if it holds all the files; a partial set is dropped and everything is
    // made anew.
    if (contents.size() == job.files.size()) return contents;
    contents = job.make(error);
    // A failed job returns no contents, so nothing is stored for it. A copy that cannot be written
    // is ignored, as the cache only saves time.
    for (size_t file = 0; file < contents.size(); ++file) writeFile(m_cache / stampOf(job, file), contents[file]);
    return contents;
}

/// Returns what went wrong, if anything.
std::string PackageWriter::run(const Job& job) const {
    std::string error;
    const auto contents = cachedOrMade(job, error);
    // After a failure there are no contents, so the loop does nothing and the error from making is
    // returned.
    for (size_t file = 0; file < contents.size(); ++file) {
        if (!writeFile(m_package / job.files[file], contents[file])) return "cannot be written";
    }
    return error;
}

}  // namespace content
