// The kinds of per-frame work that a node owns and the scheduler advances.
#pragma once

#include <functional>
#include <string>

#include "stage/action/Action.h"
#include "stage/base/RefPtr.h"

namespace stage {

// Frame times are floats, so their sum may fall a hair short of a duration that is a whole number of frames.
inline constexpr double kTimeTolerance = 1e-5;

class Job {
public:
    enum class Kind { Action, Update, Timer };

    Job(Kind kind, Node* owner) : m_kind(kind), m_owner(owner) {}
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    virtual ~Job() = default;

    Kind getKind() const { return m_kind; }
    // Null once cancelled.
    Node* getOwner() const { return m_owner; }
    virtual Action* getAction() const { return nullptr; }

    virtual void tick(float dt) = 0;
    virtual bool isDone() const { return false; }
    virtual void cancel() { m_owner = nullptr; }

private:
    Kind m_kind;
    Node* m_owner;
};

class ActionJob : public Job {
public:
    // Runs a copy when the action is in use.
    ActionJob(Node* owner, Action* action);

    Action* getAction() const override { return m_action; }
    void tick(float dt) override;
    bool isDone() const override { return !m_action->getTarget(); }
    void cancel() override;

private:
    RefPtr<Action> m_action;
    double m_elapsed = 0;

    // An action that its own callback has stopped is still in use until its tick returns.
    static inline const Action* sm_ticking = nullptr;
};

class UpdateJob : public Job {
public:
    explicit UpdateJob(Node* owner) : Job(Kind::Update, owner) {}
    void tick(float dt) override;
};

class TimerJob : public Job {
public:
    TimerJob(Node* owner, std::string key) : Job(Kind::Timer, owner), m_key(std::move(key)) {}

    // False from the start of the last call, so that the callback can schedule the key anew.
    static bool runsUnder(const Job& job, const std::string& key);
    void configure(float interval, std::function<void(float)> callback, unsigned times);
    void tick(float dt) override;
    bool isDone() const override { return m_remaining == 0; }

private:
    std::string m_key;
    std::function<void(float)> m_callback;
    double m_interval = 0;
    unsigned m_remaining = 0;
    double m_waited = 0;  // Includes what the last call was late by, so that the pace does not drift.
    float m_sinceLastCall = 0;
};

}  // namespace stage
