// Actions made of other actions. Each keeps copies of them, so one action may serve in several places.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "stage/action/Action.h"
#include "stage/base/RefVector.h"

namespace stage {

// Owns the steps and stops them with the whole. When a step starts and finishes is up to the
// derived classes, which do it in onStart(), seek() and onFinish().
class Composite : public Action {
protected:
    // Null actions are left out.
    Composite(const std::vector<Action*>& steps, double duration);
    // Clones the steps as well: with shared ones, running one copy would disturb the other.
    Composite(const Composite& other);

    void onStop() override;
    // The steps' reverses in opposite order, ready for create(), which clones them once more.
    std::vector<Action*> reversedSteps() const;

    RefVector<Action> m_steps;
};

// One after the other: Sequence::create(Delay::create(1), Callback::create([] { ... })).
class Sequence : public Composite {
public:
    static Sequence* create(const std::vector<Action*>& steps) { return autoreleased(new Sequence(steps)); }
    // Gathers the pointers into the list that the other create() takes.
    static Sequence* create(std::convertible_to<Action*> auto... steps) {
        return create(std::vector<Action*>{steps...});
    }
    Action* clone() const override { return autoreleased(new Sequence(*this)); }
    Action* reverse() const override;
    void seek(double seconds) override;

private:
    explicit Sequence(const std::vector<Action*>& steps);
    void onStart() override;
    void onFinish() override;
    void finishStep();

    // The step that is running or comes next; equal to m_steps.size() once all have finished.
    size_t m_current = 0;
    // When that step begins: the durations of the steps before it, added up.
    double m_currentStart = 0;
};

// All at once, for as long as the longest takes.
class Spawn : public Composite {
public:
    static Spawn* create(const std::vector<Action*>& steps) { return autoreleased(new Spawn(steps)); }
    static Spawn* create(std::convertible_to<Action*> auto... steps) { return create(std::vector<Action*>{steps...}); }
    Action* clone() const override { return autoreleased(new Spawn(*this)); }
    Action* reverse() const override { return create(reversedSteps()); }
    void seek(double seconds) override;

private:
    explicit Spawn(const std::vector<Action*>& steps);
    void onStart() override;
    void onFinish() override;
};

// Plays one action several times, starting the same clone again for each round.
class Repeat : public Composite {
public:
    // The largest unsigned value, so it cannot serve as an ordinary count.
    static constexpr unsigned kForever = ~0u;

    static Repeat* create(Action* action, unsigned times) { return autoreleased(new Repeat(action, times)); }
    Action* clone() const override { return autoreleased(new Repeat(*this)); }
    Action* reverse() const override;
    void seek(double seconds) override;

private:
    Repeat(Action* action, unsigned times);
    void onStart() override;
    void onFinish() override;
    void finishRound();

    // 0 when there is no action to repeat.
    unsigned m_times;
    // Rounds finished in this run. It is wider than m_times, since an endless repeat of a short
    // action could wrap a 32-bit count, and seek() works out the round's start from it.
    uint64_t m_finished = 0;
};

// Gives a Repeat of infinite duration, in which seek() counts no round as the last, so it goes on
// until it is stopped.
struct RepeatForever {
    static Repeat* create(Action* action) { return Repeat::create(action, Repeat::kForever); }
};

}  // namespace stage
