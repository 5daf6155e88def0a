// Brings the package folder up to date, making only the files whose sources have changed.
#pragma once

#include "tools/content/Text.h"

#include <functional>
#include <map>

namespace content {

/// Makes one or more files of the package.
struct Job {
    std::vector<std::string> files;
    /// Changes whenever the bytes would.
    uint64_t fingerprint = 0;
    /// The bytes of each file; nothing, with the error set, on failure. Runs on any thread.
    std::function<std::vector<std::string>(std::string& error)> make;
    /// False when making is no slower than copying from the cache.
    bool worthCaching = true;
};

/// Folds more of a job's sources into its fingerprint.
uint64_t fingerprintOf(std::string_view bytes, uint64_t soFar = 0xCBF29CE484222325);

class PackageWriter {
public:
    /// The cache, which several builds may share, is optional.
    PackageWriter(fs::path package, fs::path cache, unsigned threads);

    /// Also removes what earlier runs wrote and no job makes any more. Returns the number of jobs carried out.
    size_t update(const std::vector<Job>& jobs, Problems& problems);

private:
    using Stamps = std::map<std::string, std::string>;

    fs::path stampFile() const;
    Stamps readStamps() const;
    bool isCurrent(const Job& job, const Stamps& stamps) const;
    std::vector<std::string> cachedOrMade(const Job& job, std::string& error) const;
    std::string run(const Job& job) const;

    fs::path m_package;
    fs::path m_cache;
    unsigned m_threads;
};

}  // namespace content
