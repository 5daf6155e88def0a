/*
 * Walks weak references to jobs once a frame, dropping those whose node has let them go, and
 * removes finished jobs through their owner.
 */
#include "stage/action/Scheduler.h"

#include "stage/action/Job.h"
#include "stage/scene/Node.h"

namespace stage {

void Scheduler::add(const std::shared_ptr<Job>& job) {
    m_jobsByKind[static_cast<size_t>(job->getKind())].push_back(job);
}

void Scheduler::tick(float dt) {
    for (auto& jobs : m_jobsByKind) std::erase_if(jobs, [](const auto& job) { return job.expired(); });
    // Iterates over a copy, since a tick may add jobs and so reallocate the vectors.
    const auto due = m_jobsByKind;
    for (const auto& jobs : due) {
        for (const auto& job : jobs) run(job.lock(), dt);
    }
}

void Scheduler::run(const std::shared_ptr<Job>& job, float dt) {
    Node* owner = job ? job->getOwner() : nullptr;
    if (!owner || !owner->isRunning()) return;

    // The job's callback may detach or release the owner, which is still needed below.
    const auto held = holdWithAncestors(owner);
    if (!job->isDone()) job->tick(dt);
    if (job->isDone()) owner->cancelJobs([&](const Job& other) { return &other == job.get(); });
}

}  // namespace stage
