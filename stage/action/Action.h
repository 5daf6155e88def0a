// Something that happens to a node over time; Node::runAction starts it. The kinds are in Tweens.h, Composites.h,
// Eases.h, Callback.h and Animate.h.
#pragma once

#include "stage/base/Ref.h"

namespace stage {

class Node;

class Action : public Ref {
public:
    // A copy that is not running.
    virtual Action* clone() const = 0;
    // The action played backward. One that goes *to* a value has no way back, and gives a copy.
    virtual Action* reverse() const { return clone(); }

    double getDuration() const { return m_duration; }
    // Null unless running.
    Node* getTarget() const { return m_target; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

    // A run is start(), any number of seek()s, then finish() or stop(). An ease may seek backward, or past either end.
    void start(Node* target);
    virtual void seek(double /*seconds*/) {}
    void finish();
    void stop();

protected:
    explicit Action(double duration) : m_duration(duration > 0 ? duration : 0) {}
    Action(const Action& other) : Ref(other), m_duration(other.m_duration), m_tag(other.m_tag) {}
    Action& operator=(const Action&) = delete;

    virtual void onStart() {}
    virtual void onFinish() {}
    virtual void onStop() {}

private:
    double m_duration;
    Node* m_target = nullptr;
    int m_tag = -1;
};

}  // namespace stage
