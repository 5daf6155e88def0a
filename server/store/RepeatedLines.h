// Lines of the log that a client can bring about as fast as it sends: each is written once, and its repeats are summed
// up by the next summary, which the server asks for once a second.
#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace server {

class RepeatedLines {
public:
    // Names, in the plural, what the lines beyond those kept apart are about.
    explicit RepeatedLines(std::string others) : m_othersName(std::move(others)) {}
    ~RepeatedLines() { summarize(); }
    RepeatedLines(const RepeatedLines&) = delete;

    void note(const std::string& line);
    // Writes the repeats counted since the last summary, after which each line is written whole again.
    void summarize();

private:
    std::string m_othersName;
    // The repeats of each line written since the last summary.
    std::map<std::string, size_t> m_repeats;
    // Of lines beyond those that a summary keeps apart.
    size_t m_others = 0;
};

}  // namespace server
