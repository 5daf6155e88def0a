/*
 * Pairs builders, which return a tree the caller owns, with tests that build such a tree and hand
 * it to `run`. The private handlers answer the commands the built nodes carry, so a new command
 * needs an enumerator, a handler and a case in `executeScript`.
 */
#pragma once

// Steps small script trees outside a battle and logs every call that reaches their executor.
#include <memory>

#include "framework/script/RZScript.h"
#include "framework/script/RZScriptExecutor.h"

// Nodes receive a plain pointer to this object as their executor, so the tester must outlive any
// tree taken from a builder.
class ScriptTester final : public RZScriptExecutor {
public:
    using Tree = std::unique_ptr<RZScript>;

    int executeScript(RZScript* script, float dt) override;

    Tree buildNormal();
    Tree buildRoot() { return build(RZScript::kScriptRoot, kNoCommand, 2); }
    Tree buildIf() { return build(RZScript::kScriptIf, kCommandIf, 2); }
    Tree buildSwitch() { return build(RZScript::kScriptSwitch, kCommandSwitch, 5); }
    Tree buildParallel() { return build(RZScript::kScriptParallel, kNoCommand, 5); }
    Tree buildWhile();
    Tree buildBreak() { return build(RZScript::kScriptBreak, kNoCommand, 0); }

    // Runs the single normal node only; the other trees have to be started by their own methods.
    void test() { testNormal(); }
    void testNormal() { run("testNormal", buildNormal()); }
    void testRoot() { run("testRoot", buildRoot()); }
    void testIf() { run("testIf", buildIf()); }
    void testSwitch() { run("testSwitch", buildSwitch()); }
    void testParallel() { run("testParallel", buildParallel()); }
    void testWhile() { run("testWhile", buildWhile()); }

private:
    // `kNoCommand` is -1, so the real commands count up from 0. Nodes that only arrange their
    // children carry it.
    enum Command : int { kNoCommand = -1, kCommandNormal, kCommandIf, kCommandSwitch };

    static int executeNormal(RZScript& script);
    static int executeIfScript(const RZScript& script);
    static int executeSwitchScript(const RZScript& script);

    // The children are normal nodes, tagged with their places.
    Tree build(RZScript::ScriptType type, Command command, int children);
    static void run(const char* name, Tree root);

    // Counted over the whole process.
    static inline int sm_conditionsAnswered = 0;
};
