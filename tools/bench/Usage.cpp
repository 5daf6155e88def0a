/*
 * Reads the process's clocks and memory figures from Linux and the C library, scaled to
 * milliseconds and megabytes.
 */
#include "tools/bench/Usage.h"

#include <malloc.h>

#include <ctime>
#include <fstream>
#include <string>

namespace bench {

namespace {

double millisecondsOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Skips word by word to the label, colon included, then reads the kilobytes after it. A label that
// is not found leaves 0.
double megabytesInStatus(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace

Times Times::now() {
    return {millisecondsOf(CLOCK_THREAD_CPUTIME_ID), millisecondsOf(CLOCK_PROCESS_CPUTIME_ID),
            millisecondsOf(CLOCK_MONOTONIC)};
}

double residentMegabytes() {
    return megabytesInStatus("VmRSS:");
}

double peakResidentMegabytes() {
    return megabytesInStatus("VmHWM:");
}

double heapMegabytes() {
    const auto heap = mallinfo2();
    // Large blocks that malloc maps on their own are missing from uordblks, so hblkhd adds them.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

}  // namespace bench
