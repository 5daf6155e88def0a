/*
 * Does one frame of a node's work: an action is sought to its elapsed time or finished, an update
 * is passed to the node, and a timer calls back once its interval has passed.
 */
#include "stage/action/Job.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "stage/scene/Node.h"

namespace stage {

ActionJob::ActionJob(Node* owner, Action* action)
    : Job(Kind::Action, owner), m_action(action->getTarget() || action == sm_ticking ? action->clone() : action) {
    m_action->start(owner);
}

void ActionJob::tick(float dt) {
    // The outer value is restored below, so a tick nested inside a callback does not lose track of
    // the action around it.
    const Action* outer = std::exchange(sm_ticking, m_action);
    m_elapsed += dt;
    if (m_elapsed + kTimeTolerance >= m_action->getDuration()) {
        m_action->finish();
    } else {
        m_action->seek(m_elapsed);
    }
    sm_ticking = outer;
}

void ActionJob::cancel() {
    m_action->stop();
    Job::cancel();
}

void UpdateJob::tick(float dt) {
    getOwner()->update(dt);
}

bool TimerJob::runsUnder(const Job& job, const std::string& key) {
    return job.getKind() == Kind::Timer && !job.isDone() && static_cast<const TimerJob&>(job).m_key == key;
}

void TimerJob::configure(float interval, std::function<void(float)> callback, unsigned times) {
    m_interval = interval;
    m_callback = std::move(callback);
    m_remaining = times;
}

void TimerJob::tick(float dt) {
    m_waited += dt;
    m_sinceLastCall += dt;
    if (m_waited + kTimeTolerance < m_interval) return;

    // Keeps the lateness but drops missed calls: 0.25 waited at an interval of 0.1 leaves 0.05
    // after a single call. The max() covers a call that the tolerance let through early.
    m_waited = m_interval > 0 ? std::fmod(std::max(m_waited - m_interval, 0.0), m_interval) : 0;
    if (m_remaining != Node::kForever) --m_remaining;
    // A copy, because the callback may replace itself.
    const auto callback = m_callback;
    callback(std::exchange(m_sinceLastCall, 0.0f));
}

}  // namespace stage
