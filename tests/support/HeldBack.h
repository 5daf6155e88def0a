// Whether a request is held back by what runs beside it, judged against the same request alone in the same run, so
// that neither a fast machine nor a loaded one decides. A speed itself is a figure of the benchmark.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// Generous, so that a busy machine's noise is no stall: a stall behind others is many times the time alone.
inline constexpr int kHeldBackRatio = 10;

template <typename Work>
std::chrono::microseconds timed(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}

// The median of a few runs, as the first of a run may be slow for reasons of its own.
template <typename Work>
std::chrono::microseconds typicalTime(Work&& work) {
    std::vector<std::chrono::microseconds> times;
    for (int run = 0; run < 3; ++run) times.push_back(timed(work));
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// The most that a request may take beside others and still count as not held back by them. The floor keeps the few
// microseconds of a quick request alone from making a scheduler's pause a fault.
inline std::chrono::microseconds heldBackLimit(std::chrono::microseconds alone, std::chrono::microseconds floor) {
    return std::max(alone * kHeldBackRatio, floor);
}
