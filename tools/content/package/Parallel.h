// Shares independent pieces of work among a few threads.
#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace content {

/// Calls `work(index)` for every index below `count` and returns when all are done.
template <typename Work>
void inParallel(size_t count, unsigned threads, Work work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    while (workers.size() < std::min<size_t>(threads, count)) {
        workers.emplace_back([&] {
            for (size_t index; (index = next++) < count;) work(index);
        });
    }
}

}  // namespace content
