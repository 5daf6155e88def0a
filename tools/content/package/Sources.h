// The content folder, read as pictures to look at or as the jobs that make the package.
#pragma once

#include "tools/content/draw/Recipe.h"
#include "tools/content/package/PackageWriter.h"

namespace content {

struct SourcePaths {
    fs::path content;
    fs::path emblems;
    fs::path fonts;
};

class Sources {
public:
    Sources(SourcePaths paths, Problems& problems);

    ArtLibrary& library() { return m_library; }

    /// The pictures of the recipe lines that make a path holding one of the words; without words, all.
    std::vector<Picture> pictures(const std::vector<std::string>& wanted = {});
    std::vector<Job> jobs();

private:
    bool claim(const std::vector<std::string>& files, const std::string& origin);
    void addSounds(std::vector<Job>& jobs);
    void addCopy(std::vector<Job>& jobs, const std::string& file, const fs::path& original);

    SourcePaths m_paths;
    Problems& m_problems;
    ArtLibrary m_library;
    /// Where each path of the package is defined.
    std::map<std::string, std::string> m_origins;
};

}  // namespace content
