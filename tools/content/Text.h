// Small text and file helpers of the content builder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

namespace fs = std::filesystem;

/// Complaints about the sources. One bad line must not hold back the rest of the package, so they are gathered.
struct Problems {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

/// A line of a line-based source with its place, "file:line", for complaints.
struct SourceLine {
    std::string text;
    std::string origin;
};

std::vector<std::string> split(std::string_view text, char separator);
/// Splits at blanks.
std::vector<std::string> words(std::string_view text);
/// Splits UTF-8 text into its characters.
std::vector<std::string> characters(std::string_view text);
std::optional<double> parseNumber(std::string_view text);
/// The shortest form with at most three decimals.
std::string formatNumber(double number);

std::optional<std::string> readFile(const fs::path& path);
/// Creates missing folders, and never lets another process see half a file.
bool writeFile(const fs::path& path, std::string_view bytes);
/// The lines that are neither empty nor '#' comments.
std::vector<SourceLine> readLines(const fs::path& path);
/// The files below a folder, sorted; an empty extension stands for all.
std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension);

}  // namespace content
