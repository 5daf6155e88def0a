// The program's log and printf-style text formatting. Safe to use from any thread.
#pragma once

#include <functional>
#include <string>

namespace stage {

using LogSink = std::function<void(const std::string& line)>;

// The text that printf would print.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

// Writes one line; a line break at its end is dropped.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);

// Sends the lines to `sink` and returns the previous one. An empty sink stands for standard output.
LogSink setLogSink(LogSink sink);

}  // namespace stage
