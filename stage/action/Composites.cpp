/*
 * Drives the steps of a sequence, a spawn or a repeat from the time given to seek(). A step gets
 * its own local time, and is finished as soon as its end is passed within the whole. Steps that
 * end together with the whole are sought but left running until onFinish(). Stopping the composite
 * stops its steps, which clears their targets, and that is how the loops notice it.
 */
#include "stage/action/Composites.h"

#include <algorithm>
#include <limits>

#include "stage/action/Job.h"

// Any step may stop the whole action, by removing its node, so the loops here test getTarget() as they go.
// What falls on a composite's very end happens in onFinish() alone, since an ease may reach the end more than once.

namespace stage {
namespace {

double durationOf(const Action* action) {
    return action ? action->getDuration() : 0;
}

double totalDuration(const std::vector<Action*>& steps) {
    double total = 0;
    for (const Action* step : steps) total += durationOf(step);
    return total;
}

double longestDuration(const std::vector<Action*>& steps) {
    double longest = 0;
    for (const Action* step : steps) longest = std::max(longest, durationOf(step));
    return longest;
}

// No rounds take no time, even of an endless action.
double timeOfRounds(const Action* action, uint64_t rounds) {
    // Infinity times 0 is NaN, with which the comparisons in seek() would fail.
    return rounds > 0 ? durationOf(action) * static_cast<double>(rounds) : 0;
}

bool hasReached(double seconds, double moment) {
    return seconds + kTimeTolerance >= moment;
}

Action& started(Action* step, Node* target) {
    // A running step has a target and is not started twice; a finished one has none, so Repeat can
    // start it again.
    if (!step->getTarget()) step->start(target);
    return *step;
}

}  // namespace

Composite::Composite(const std::vector<Action*>& steps, double duration) : Action(duration) {
    for (const Action* step : steps) {
        if (step) m_steps.push_back(step->clone());
    }
}

Composite::Composite(const Composite& other) : Action(other) {
    for (const Action* step : other.m_steps) m_steps.push_back(step->clone());
}

void Composite::onStop() {
    for (Action* step : m_steps) step->stop();
}

std::vector<Action*> Composite::reversedSteps() const {
    std::vector<Action*> reversed;
    for (const Action* step : m_steps) reversed.insert(reversed.begin(), step->reverse());
    return reversed;
}

Sequence::Sequence(const std::vector<Action*>& steps) : Composite(steps, totalDuration(steps)) {}

Action* Sequence::reverse() const {
    return create(reversedSteps());
}

void Sequence::onStart() {
    // A clone copies the position of its original, and an action may run more than once, so a run
    // begins by resetting both.
    m_current = 0;
    m_currentStart = 0;
}

void Sequence::seek(double seconds) {
    while (getTarget() && m_current < m_steps.size()) {
        const double end = m_currentStart + m_steps[m_current]->getDuration();
        // With steps of 1 s and 2 s, seek(1.5) finishes the first and seeks the second to 0.5. At
        // 3 the second is sought to 2 and not finished, so a Callback at the tail waits for
        // onFinish().
        if (end >= getDuration() || !hasReached(seconds, end)) {
            started(m_steps[m_current], getTarget()).seek(std::max(seconds - m_currentStart, 0.0));
            return;
        }
        finishStep();
    }
}

void Sequence::onFinish() {
    while (getTarget() && m_current < m_steps.size()) finishStep();
}

void Sequence::finishStep() {
    // The position moves on before finish(), which may call a function that stops or restarts this
    // action. A step that was jumped over is started first, so it still has its effect.
    Action& step = started(m_steps[m_current++], getTarget());
    m_currentStart += step.getDuration();
    step.finish();
}

Spawn::Spawn(const std::vector<Action*>& steps) : Composite(steps, longestDuration(steps)) {}

void Spawn::onStart() {
    for (Action* step : m_steps) step->start(getTarget());
}

void Spawn::seek(double seconds) {
    for (Action* step : m_steps) {
        // Skips steps that have ended, and those stopped when an earlier step stopped the whole.
        if (!step->getTarget()) continue;
        // With steps of 1 s and 3 s, seek(1.2) finishes the first and seeks the second to 1.2.
        if (step->getDuration() < getDuration() && hasReached(seconds, step->getDuration())) {
            step->finish();
        } else {
            step->seek(seconds);
        }
    }
}

void Spawn::onFinish() {
    // Steps that ended earlier have no target, so finish() does nothing to them.
    for (Action* step : m_steps) step->finish();
}

// A null action leaves m_steps empty and sets m_times to 0, which keeps seek() and onFinish() away
// from m_steps[0].
Repeat::Repeat(Action* action, unsigned times)
    : Composite({action}, times == kForever ? std::numeric_limits<double>::infinity() : timeOfRounds(action, times)),
      m_times(action ? times : 0) {}

Action* Repeat::reverse() const {
    return m_steps.empty() ? clone() : create(m_steps[0]->reverse(), m_times);
}

void Repeat::onStart() {
    m_finished = 0;
}

void Repeat::seek(double seconds) {
    while (getTarget() && m_times > 0) {
        Action* step = m_steps[0];
        const bool isLastRound = m_times != kForever && m_finished + 1 >= m_times;
        if (isLastRound || !hasReached(seconds, timeOfRounds(step, m_finished + 1))) {
            // For a 2 s action played 3 times, seek(5) finishes two rounds and seeks the third to
            // 5 - 4 = 1.
            started(step, getTarget()).seek(std::max(seconds - timeOfRounds(step, m_finished), 0.0));
            return;
        }
        finishRound();
        // An action that takes no time is repeated once a frame.
        if (step->getDuration() == 0) return;
    }
}

// Finishes the rounds that seek() did not get to, the last one among them.
void Repeat::onFinish() {
    while (getTarget() && m_finished < m_times) finishRound();
}

void Repeat::finishRound() {
    ++m_finished;
    started(m_steps[0], getTarget()).finish();
}

}  // namespace stage
