// A node of a script tree: a timed presentation stepped once a frame. Inner nodes give the structure; the leaves
// carry a command and its parameters for an executor to run.
#pragma once

#include <memory>
#include <string>
#include <vector>

class RZScriptExecutor;

class RZScript {
public:
    enum ScriptType : int {
        kScriptNormal = 0,    // A leaf, run until its steps are done.
        kScriptRoot = 1,      // Its children in turn, one of them a tick.
        kScriptIf = 2,        // Child 0 or child 1.
        kScriptSwitch = 3,    // One of its children.
        kScriptParallel = 4,  // All its children at once.
        kScriptWhile = 5,     // Its children in turn, once for each step.
        kScriptBreak = 6,     // Ends the nearest loop above it.
        kScriptEmpty = 7,
    };

    static constexpr int kNoStepLimit = -1;

    RZScript(ScriptType type, int command);
    RZScript(const RZScript&) = delete;
    RZScript& operator=(const RZScript&) = delete;

    ScriptType getType() const { return m_type; }
    int getCommand() const { return m_command; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

    // An index that was never written reads as 0 or empty, and is not set.
    void addIntParam(int value) { m_intParams.push_back(value); }
    int getIntParam(int index) const;
    void addFloatParam(float value) { m_floatParams.push_back(value); }
    float getFloatParam(int index) const;
    void setFloatParam(int index, float value);
    void addStringParam(std::string value) { m_stringParams.push_back(std::move(value)); }
    std::string getStringParam(int index) const;

    // Returns the child, for further building. A null child is ignored.
    RZScript* addSubScript(std::unique_ptr<RZScript> child);
    // Null out of range.
    RZScript* getSubScript(int index) const;
    void setParent(RZScript* parent) { m_parent = parent; }
    RZScript* getParent() const { return m_parent; }
    // Each node has its own; children don't inherit it.
    void setExecutor(RZScriptExecutor* executor) { m_executor = executor; }
    RZScriptExecutor* getExecutor() const { return m_executor; }

    // A tree that the executor takes when this node runs, to run it on its own.
    void setBranchScript(std::unique_ptr<RZScript> branch) { m_branch = std::move(branch); }
    RZScript* getBranchScript() const { return m_branch.get(); }
    std::unique_ptr<RZScript> takeBranchScript() { return std::move(m_branch); }

    // For normal and while nodes only, which start with 0 steps and so are finished until this is called.
    void setMaxStep(int steps);
    int getCurStep() const { return m_curStep; }
    void nextStep() { ++m_curStep; }
    bool isFinish() const { return m_forced || (m_maxStep >= 0 && m_curStep >= m_maxStep); }
    bool isAllSubScriptFinish() const;
    // Both reach the whole subtree.
    void forceFinish();
    void reset();
    void resetAllSubScript();

    // Counters for the executor's own use. `reset` clears all but DT.
    float addLastTime(float seconds) { return m_lastTime += seconds; }
    float getLastTime() const { return m_lastTime; }
    void resetLastTime() { m_lastTime = 0; }
    void addLastFrame(int frames) { m_lastFrame += frames; }
    int getLastFrame() const { return m_lastFrame; }
    void resetLastFrame() { m_lastFrame = 0; }
    float addDT(float seconds) { return m_dt += seconds; }
    float getDT() const { return m_dt; }
    void addFrameCount(int frames) { m_frameCount += frames; }
    int getFrameCount() const { return m_frameCount; }
    void resetFrameCount() { m_frameCount = 0; }

    // One tick. Passes on the executor's result; -1 without an executor, or when the child to run is missing.
    int execute(float dt);

private:
    bool countsSteps() const { return m_type == kScriptNormal || m_type == kScriptWhile; }
    RZScript* firstUnfinishedChild() const;
    int executeSequence(float dt);
    int executeChoice(float dt);
    int executeParallel(float dt);
    int executeWhile(float dt);
    void breakLoop();

    int m_command;
    ScriptType m_type;
    RZScriptExecutor* m_executor = nullptr;
    std::vector<int> m_intParams;
    std::vector<float> m_floatParams;
    std::vector<std::string> m_stringParams;
    std::vector<std::unique_ptr<RZScript>> m_children;
    RZScript* m_parent = nullptr;
    int m_maxStep;
    int m_curStep = 0;
    bool m_forced = false;
    int m_tag = 0;
    float m_lastTime = 0;
    int m_lastFrame = 0;
    int m_frameCount = 0;
    float m_dt = 0;
    std::unique_ptr<RZScript> m_branch;
};
