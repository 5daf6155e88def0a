/*
 * Splits and converts text, and reads, writes and lists files for the content builder. Failures
 * come back as empty results or false rather than as complaints, so the caller decides what to
 * report. readLines() builds on readFile() and split(), which makes a file that cannot be opened
 * look like one without lines.
 */
#include "tools/content/Text.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace content {

// Keeps empty parts: "a,,b" gives three parts and "a," gives two, but empty text gives none.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        parts.emplace_back(text.substr(0, end));
    }
    parts.emplace_back(text);
    return parts;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) found.push_back(word);
    return found;
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> found;
    for (char byte : text) {
        // Bytes of the form 10xxxxxx belong to the character before them. One at the very start
        // has no such character and opens its own entry.
        const bool continues = (byte & 0xC0) == 0x80 && !found.empty();
        if (!continues) found.emplace_back();
        found.back() += byte;
    }
    return found;
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12px" is refused, as is a leading blank. from_chars also
    // accepts "inf" and "nan", hence the last test.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string formatNumber(double number) {
    const long long thousandths = std::llround(std::abs(number) * 1000);
    // A value that rounds to zero gets no minus sign: -0.0004 becomes "0".
    std::string text = (number < 0 && thousandths != 0 ? "-" : "") + std::to_string(thousandths / 1000);
    if (thousandths % 1000 == 0) return text;
    // Adding 1000 keeps the leading zeros. For 2.05 the remainder 50 becomes "1050", then ".050",
    // and the trimming leaves "2.05".
    text += '.' + std::to_string(1000 + thousandths % 1000).substr(1);
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool writeFile(const fs::path& path, std::string_view bytes) {
    static std::atomic<unsigned> serial;
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    // The draft lies in the target's own folder, so the rename stays within one file system.
    // Process id and serial number keep simultaneous writers off each other's drafts.
    const fs::path draft = path.string() + ".part" + std::to_string(getpid()) + '-' + std::to_string(serial++);
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Checked after close(), because the last bytes may fail only when they are flushed.
    if (file) fs::rename(draft, path, error);
    if (file && !error) return true;
    fs::remove(draft, error);
    return false;
}

std::vector<SourceLine> readLines(const fs::path& path) {
    std::vector<SourceLine> lines;
    int number = 0;
    // split() keeps empty lines, so the numbers match those an editor shows.
    for (const std::string& line : split(readFile(path).value_or(""), '\n')) {
        ++number;
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == line.npos || line[start] == '#') continue;
        lines.push_back({line.substr(start), path.filename().string() + ':' + std::to_string(number)});
    }
    return lines;
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting makes it repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace content
