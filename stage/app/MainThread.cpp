/*
 * Callers share one queue under a mutex, and runPosted takes it whole, so tasks run with the lock
 * released and may themselves post.
 */
#include "stage/app/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace stage {
namespace {

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> takePosted() {
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

}  // namespace

void MainThread::post(std::function<void()> task) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(task));
}

void MainThread::runPosted() {
    // The list taken here lives until the loop ends.
    for (const auto& task : takePosted()) task();
}

void MainThread::discardPosted() {
    takePosted();
}

}  // namespace stage
