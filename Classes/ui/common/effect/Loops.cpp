#include "ui/common/effect/Loops.h"

#include "stage/action/Composites.h"
#include "stage/action/Tweens.h"
#include "stage/scene/Node.h"

using namespace stage;

namespace kit {
namespace {

// A part of the animated node that plays the action itself. So it goes on where it was stopped, and a hop that was
// cut short does not leave the node in the air.
class Loop : public Node {
public:
    explicit Loop(Action* round) : m_action(RepeatForever::create(round)) {}

    void onEnter() override { scheduleUpdate(); }

    void update(float dt) override {
        const auto held = holdWithAncestors(this);
        if (!m_action->getTarget()) m_action->start(getParent());
        m_action->seek(m_elapsed += dt);
    }

    void end() {
        if (m_action->getTarget()) m_action->stop();
        getParent()->removePart(this);
    }

private:
    RefPtr<Action> m_action;
    double m_elapsed = 0;
};

}  // namespace

void runLoop(Node* node, Action* round) {
    stopLoop(node);
    node->addPart(makeRef<Loop>(round));
}

void stopLoop(Node* node) {
    for (Node* part : node->getParts()) {
        if (auto* loop = dynamic_cast<Loop*>(part)) return loop->end();
    }
}

Action* fadeOutAndIn(float seconds) {
    return Sequence::create(FadeOut::create(seconds), FadeIn::create(seconds));
}

}  // namespace kit
