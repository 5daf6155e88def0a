// A node's actions, update and timers.
#include <algorithm>
#include <iterator>

#include "stage/action/Job.h"
#include "stage/action/Scheduler.h"
#include "stage/app/Director.h"
#include "stage/scene/Node.h"

namespace stage {
namespace {

bool isAction(const Job& job) {
    return job.getKind() == Job::Kind::Action;
}

bool isUpdate(const Job& job) {
    return job.getKind() == Job::Kind::Update;
}

template <class Predicate>
Job* findJob(const std::vector<std::shared_ptr<Job>>& jobs, Predicate isMeant) {
    const auto found = std::ranges::find_if(jobs, [&](const auto& job) { return isMeant(*job); });
    return found == jobs.end() ? nullptr : found->get();
}

auto timerUnder(const std::string& key) {
    // The key is captured by reference, so the predicate must not outlive the string it was made
    // from.
    return [&key](const Job& job) { return TimerJob::runsUnder(job, key); };
}

}  // namespace

void Node::addJob(std::shared_ptr<Job> job) {
    Director::getInstance()->getScheduler()->add(job);
    // New jobs go to the end, where schedule() looks for the timer it has just added.
    m_jobs.push_back(std::move(job));
}

void Node::cancelJobs(const std::function<bool(const Job&)>& isMeant) {
    // The jobs die last, since a callback of theirs may hold the last reference to this node.
    std::vector<std::shared_ptr<Job>> cancelled;
    // Choosing, erasing and cancelling are separate passes, so that m_jobs no longer holds any of
    // the chosen jobs by the time the first cancel() runs.
    std::ranges::copy_if(m_jobs, std::back_inserter(cancelled), [&](const auto& job) { return isMeant(*job); });
    for (const auto& job : cancelled) std::erase(m_jobs, job);
    for (const auto& job : cancelled) job->cancel();
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    const auto job = std::make_shared<ActionJob>(this, action);
    addJob(job);
    // This may be a copy of the argument. Callers that want to stop it later need the returned
    // pointer, because stopAction() compares addresses.
    return job->getAction();
}

void Node::stopAction(Action* action) {
    // Null is ignored, which lets stopActionByTag() pass on the result of a search that found
    // nothing.
    if (action) cancelJobs([&](const Job& job) { return job.getAction() == action; });
}

void Node::stopAllActions() {
    cancelJobs(isAction);
}

Action* Node::getActionByTag(int tag) const {
    const Job* found =
        findJob(m_jobs, [&](const Job& job) { return isAction(job) && job.getAction()->getTag() == tag; });
    return found ? found->getAction() : nullptr;
}

int Node::getNumberOfRunningActions() const {
    return static_cast<int>(std::ranges::count_if(m_jobs, [](const auto& job) { return isAction(*job); }));
}

void Node::scheduleUpdate() {
    // A node has at most one update job, however often this is called.
    if (!findJob(m_jobs, isUpdate)) addJob(std::make_shared<UpdateJob>(this));
}

void Node::unscheduleUpdate() {
    cancelJobs(isUpdate);
}

void Node::schedule(const std::string& key, float interval, TimerCallback callback, unsigned times) {
    // An empty callback or a count of zero ends a timer that runs under the key.
    if (!callback || times == 0) return unschedule(key);
    Job* timer = findJob(m_jobs, timerUnder(key));
    if (!timer) {
        addJob(std::make_shared<TimerJob>(this, key));
        timer = m_jobs.back().get();
    }
    // The cast holds because the job is either the new TimerJob or one that TimerJob::runsUnder()
    // accepted. Scheduling "a" three times at 1 second and then again at 2 seconds without a count
    // leaves one timer, now endless, with the new callback.
    static_cast<TimerJob*>(timer)->configure(interval, std::move(callback), times);
}

void Node::scheduleOnce(const std::string& key, float delay, TimerCallback callback) {
    // Shares its keys with schedule(), so it turns a repeating timer under the same key into one
    // that calls once.
    schedule(key, delay, std::move(callback), 1);
}

bool Node::isScheduled(const std::string& key) const {
    return findJob(m_jobs, timerUnder(key)) != nullptr;
}

void Node::unschedule(const std::string& key) {
    cancelJobs(timerUnder(key));
}

void Node::unscheduleAllCallbacks() {
    // Whatever is not an action goes, so a new kind of job would be stopped here too.
    cancelJobs(std::not_fn(isAction));
}

}  // namespace stage
