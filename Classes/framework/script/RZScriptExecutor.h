// Gives the nodes of a script tree their meaning.
#pragma once

class RZScript;

class RZScriptExecutor {
public:
    // A normal node: do this tick's work, and advance the node with `nextStep` or `forceFinish`.
    // An if node: return non-zero for child 0, zero for child 1. A switch node: return the child's index.
    virtual int executeScript(RZScript* script, float dt) = 0;

protected:
    ~RZScriptExecutor() = default;
};
