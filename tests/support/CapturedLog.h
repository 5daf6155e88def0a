// Collects the log while it lives, instead of printing it.
#pragma once

#include <regex>
#include <string>

#include "stage/base/Log.h"

// A log line that sums up repeats must stand for at least this many on average, however slow the machine: a flood
// takes longer there, but it is summed up once a second all the same.
inline constexpr int kRefusalsPerLine = 10;

// The lines of a log that match, each on its own or followed by the count of its repeats that it sums up.
struct Summed {
    int lines = 0;
    int repeats = 0;
};
inline Summed summed(const std::string& log, const std::string& linePattern) {
    const std::regex line("(" + linePattern + ")(, and ([0-9]+) more like it)?\n");
    Summed sum;
    for (std::sregex_iterator match(log.begin(), log.end(), line), end; match != end; ++match, ++sum.lines) {
        const auto& count = (*match)[match->size() - 1];
        sum.repeats += count.matched ? std::stoi(count) : 1;
    }
    return sum;
}

class CapturedLog {
public:
    CapturedLog() : m_previous(stage::setLogSink([this](const std::string& line) { m_text += line + '\n'; })) {}
    ~CapturedLog() { stage::setLogSink(m_previous); }

    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
    stage::LogSink m_previous;
};
