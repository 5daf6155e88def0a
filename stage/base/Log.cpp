/*
 * Formats printf-style text and passes finished lines to a replaceable sink, or to standard output
 * while none is set. format() and log() share one formatter; log() and setLogSink() share one lock
 * and one sink.
 */
#include "stage/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace stage {
namespace {

struct LogState {
    // Recursive, so that a sink which itself logs does not deadlock on its own thread.
    std::recursive_mutex mutex;
    LogSink sink;
};

// Never destroyed, because destructors of other statics may still log.
LogState& logState() {
    static auto* state = new LogState;
    return *state;
}

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, va_list arguments) {
    va_list measured;
    // Formatting uses up a va_list, so the measuring pass works on a copy.
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);
    if (length <= 0) return {};

    std::string text(static_cast<size_t>(length), '\0');
    // The extra byte is the string's own terminator, which vsnprintf overwrites with another zero.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

}  // namespace

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void log(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string line = formatList(pattern, arguments);
    va_end(arguments);
    if (line.ends_with('\n')) line.pop_back();

    LogState& state = logState();
    const std::lock_guard lock(state.mutex);
    if (state.sink) {
        // Runs under the lock, so lines of different threads reach the sink one at a time.
        state.sink(line);
    } else {
        std::puts(line.c_str());
        std::fflush(stdout);
    }
}

LogSink setLogSink(LogSink sink) {
    LogState& state = logState();
    const std::lock_guard lock(state.mutex);
    return std::exchange(state.sink, std::move(sink));
}

}  // namespace stage
