// Collects the log while it lives, instead of printing it.
#pragma once

#include <string>

#include "stage/base/Log.h"

// A log line that sums up repeats must stand for at least this many on average, however slow the machine: a flood
// takes longer there, but it is summed up once a second all the same.
inline constexpr int kRefusalsPerLine = 10;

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
