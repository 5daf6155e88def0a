/*
 * Runs a script tree one tick at a time. Depending on its type, an unfinished node asks the
 * executor, passes the tick down to its children or ends at once. A node is finished when it is
 * forced or when its steps reach a limit, and parents look at that state after running a child to
 * decide whether they are finished too. A loop clears the state of its subtree between passes, so
 * the same nodes run again.
 */
#include "framework/script/RZScript.h"

#include "framework/script/RZScriptExecutor.h"

#include <algorithm>

namespace {

template <typename T>
bool hasIndex(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

template <typename T>
T valueAt(const std::vector<T>& list, int index) {
    return hasIndex(list, index) ? list[index] : T{};
}

}  // namespace

// The limit is computed from `m_type`, which must stay declared before `m_maxStep`. Nodes without
// a limit finish only by being forced.
RZScript::RZScript(ScriptType type, int command)
    : m_command(command), m_type(type), m_maxStep(countsSteps() ? 0 : kNoStepLimit) {}

int RZScript::getIntParam(int index) const {
    return valueAt(m_intParams, index);
}

float RZScript::getFloatParam(int index) const {
    return valueAt(m_floatParams, index);
}

void RZScript::setFloatParam(int index, float value) {
    if (hasIndex(m_floatParams, index)) m_floatParams[index] = value;
}

std::string RZScript::getStringParam(int index) const {
    return valueAt(m_stringParams, index);
}

RZScript* RZScript::addSubScript(std::unique_ptr<RZScript> child) {
    if (!child) return nullptr;
    child->setParent(this);
    return m_children.emplace_back(std::move(child)).get();
}

RZScript* RZScript::getSubScript(int index) const {
    return hasIndex(m_children, index) ? m_children[index].get() : nullptr;
}

// A negative count on a normal or while node removes the limit, so it runs until forced to finish.
void RZScript::setMaxStep(int steps) {
    if (countsSteps()) m_maxStep = steps;
}

RZScript* RZScript::firstUnfinishedChild() const {
    const auto found = std::ranges::find_if_not(m_children, &RZScript::isFinish);
    return found == m_children.end() ? nullptr : found->get();
}

bool RZScript::isAllSubScriptFinish() const {
    return !firstUnfinishedChild();
}

void RZScript::forceFinish() {
    m_forced = true;
    for (const auto& child : m_children) child->forceFinish();
}

void RZScript::reset() {
    m_forced = false;
    m_curStep = 0;
    resetLastTime();
    resetLastFrame();
    resetFrameCount();
    resetAllSubScript();
}

void RZScript::resetAllSubScript() {
    for (const auto& child : m_children) child->reset();
}

int RZScript::execute(float dt) {
    if (!m_executor) return -1;
    if (isFinish()) return 0;

    switch (m_type) {
        case kScriptNormal: return m_executor->executeScript(this, dt);
        case kScriptRoot: return executeSequence(dt);
        case kScriptIf:
        case kScriptSwitch: return executeChoice(dt);
        case kScriptParallel: return executeParallel(dt);
        case kScriptWhile: return executeWhile(dt);
        case kScriptBreak: breakLoop(); break;
        case kScriptEmpty: forceFinish(); break;
    }
    return 0;
}

int RZScript::executeSequence(float dt) {
    RZScript* child = firstUnfinishedChild();
    const int result = child ? child->execute(dt) : 0;
    // Finishing along with the last child saves an idle tick. After an earlier child the node
    // stays open, and the next one starts on the next tick.
    if (!child || (child == m_children.back().get() && child->isFinish())) forceFinish();
    return result;
}

// The step holds the decision, as the chosen child's index plus one, until the node is reset.
int RZScript::executeChoice(float dt) {
    // The executor is asked once, and the chosen child runs in the same tick. A switch answer of 2
    // stores 3 and runs child 2; an if answer of 0 stores 2 and runs child 1. An answer of -1
    // stores 0, finds no child and finishes the node.
    if (m_curStep == 0) {
        const int answer = m_executor->executeScript(this, dt);
        const int index = m_type == kScriptSwitch ? answer : (answer != 0 ? 0 : 1);
        m_curStep = index + 1;
    }

    RZScript* child = getSubScript(m_curStep - 1);
    const int result = child ? child->execute(dt) : -1;
    if (!child || child->isFinish()) forceFinish();
    return result;
}

int RZScript::executeParallel(float dt) {
    // The executor may add children; they wait for the next tick.
    const size_t count = m_children.size();
    bool allDone = true;
    for (size_t i = 0; i < count; ++i) {
        RZScript* child = m_children[i].get();
        if (!child->isFinish()) child->execute(dt);
        // A break below may have finished a loop above this node, and this node with it; the
        // remaining children must not run then.
        if (isFinish()) break;
        if (!child->isFinish()) allDone = false;
    }
    if (allDone) forceFinish();
    return 0;
}

int RZScript::executeWhile(float dt) {
    if (m_children.empty()) {
        forceFinish();
        return -1;
    }

    RZScript* child = firstUnfinishedChild();
    const int result = child ? child->execute(dt) : 0;
    if (isAllSubScriptFinish()) {
        nextStep();
        // With a limit of 3, the children are reset after passes 1 and 2 and stay finished after
        // pass 3. A loop ended by a break is finished here too, so it isn't restarted.
        if (!isFinish()) resetAllSubScript();
    }
    return result;
}

void RZScript::breakLoop() {
    forceFinish();
    RZScript* loop = m_parent;
    while (loop && loop->m_type != kScriptWhile) loop = loop->m_parent;
    // Forcing the loop also finishes the nodes between it and the break. Without a loop above,
    // just the break itself ends.
    if (loop) loop->forceFinish();
}
