/*
 * Runs small script trees tick by tick and compares a text trace of what was executed. The fixture
 * is itself the executor of the nodes it builds: leaves add their letter, choices add a question
 * mark and return their command as the answer. node(), leaf() and withSteps() build a tree, and
 * run() executes it to the end and hands back the trace. Thus "a|a|" means that the same leaf ran
 * on two ticks.
 */
#include "framework/script/RZScript.h"
#include "framework/script/RZScriptExecutor.h"

#include <gtest/gtest.h>

namespace {

using Tree = std::unique_ptr<RZScript>;
using enum RZScript::ScriptType;

// A leaf's command is a letter, which it adds to the trace; a choice's command is its answer.
class Script : public testing::Test, public RZScriptExecutor {
protected:
    int executeScript(RZScript* script, float) override {
        if (script->getType() != kScriptNormal) {
            m_trace += '?';
            return script->getCommand();
        }
        m_trace += static_cast<char>(script->getCommand());
        // The executor has to report the step, since the leaf counts towards its step limit
        // through this call.
        script->nextStep();
        return 0;
    }

    template <class... Trees>
    Tree node(RZScript::ScriptType type, int command, Trees... children) {
        // The fold adds the children from left to right, which fixes their order of running and
        // their index for a choice.
        auto script = std::make_unique<RZScript>(type, command);
        script->setExecutor(this);
        (script->addSubScript(std::move(children)), ...);
        return script;
    }

    static Tree withSteps(int steps, Tree script) {
        script->setMaxStep(steps);
        return script;
    }

    Tree leaf(char letter, int steps = 1) { return withSteps(steps, node(kScriptNormal, letter)); }

    // What ran on each tick until the tree finished, each tick ending with '|'.
    std::string run(const Tree& tree) {
        // The limit of 20 ticks ends the test even if a tree never finishes. A tree that is
        // finished from the start gives an empty trace.
        for (int tick = 0; tick < 20 && !tree->isFinish(); ++tick) {
            tree->execute(0);
            m_trace += '|';
        }
        return std::exchange(m_trace, {});
    }

private:
    std::string m_trace;
};

}  // namespace

TEST_F(Script, ASequenceRunsOneChildATickAndAParallelNodeAll) {
    // The leaf with no steps leaves no letter, and it and the empty node together cost one blank
    // tick.
    EXPECT_EQ(run(node(kScriptRoot, 0, leaf('a', 2), leaf('x', 0), node(kScriptEmpty, 0), leaf('b'))), "a|a||b|");
    EXPECT_EQ(run(node(kScriptRoot, 0)), "|");
    // Finished children drop out: a after one tick, c after two, and b runs its third alone.
    EXPECT_EQ(run(node(kScriptParallel, 0, leaf('a'), leaf('b', 3), leaf('c', 2))), "abc|bc|b|");
}

TEST_F(Script, AChoiceAsksOnceAndFinishesWhenItsChildIsMissing) {
    // Any answer but zero takes the first child, here 7. The question mark appears on the first
    // tick only, though the child runs for two.
    EXPECT_EQ(run(node(kScriptIf, 7, leaf('t', 2), leaf('f'))), "?t|t|");
    EXPECT_EQ(run(node(kScriptIf, 0, leaf('t'), leaf('f'))), "?f|");
    EXPECT_EQ(run(node(kScriptSwitch, 1, leaf('a'), leaf('b', 2), leaf('c'))), "?b|b|");
    EXPECT_EQ(run(node(kScriptIf, 0, leaf('t'))), "?|");
    EXPECT_EQ(run(node(kScriptSwitch, -1, leaf('a'))), "?|");
    EXPECT_EQ(node(kScriptSwitch, 5, leaf('a'))->execute(0), -1);
}

TEST_F(Script, ALoopResetsItsChildrenForEachPassUntilABreak) {
    // The choice asks again on the second pass because the loop has reset it.
    EXPECT_EQ(run(withSteps(2, node(kScriptWhile, 0, leaf('a'), node(kScriptIf, 1, leaf('b'))))), "a|?b|a|?b|");
    EXPECT_EQ(run(node(kScriptWhile, 0, leaf('a'))), "");
    // A loop with no children finishes after one tick, whatever its number of passes.
    EXPECT_EQ(run(withSteps(2, node(kScriptWhile, 0))), "|");

    // The break stops the pass before x runs and although a has four steps left. It ends only the
    // inner loop, which the outer one resets and enters again.
    Tree body = node(kScriptParallel, 0, leaf('a', 5), node(kScriptBreak, 0), leaf('x'));
    Tree endless = withSteps(RZScript::kNoStepLimit, node(kScriptWhile, 0, std::move(body)));
    EXPECT_EQ(run(withSteps(2, node(kScriptWhile, 0, std::move(endless), leaf('b')))), "a|b|a|b|");
    // Outside a loop a break just costs a blank tick.
    EXPECT_EQ(run(node(kScriptRoot, 0, node(kScriptBreak, 0), leaf('a'))), "|a|");
}

TEST_F(Script, ResetKeepsOnlyTheGatheredFrameTime) {
    const Tree root = node(kScriptRoot, 0, leaf('a'));
    RZScript* child = root->getSubScript(0);
    child->addDT(0.5f);
    child->addLastTime(1);
    // Finishing the root finishes its child as well, and the reset below reaches the child in the
    // same way.
    root->forceFinish();
    EXPECT_TRUE(child->isFinish());
    root->reset();
    EXPECT_FALSE(child->isFinish());
    EXPECT_EQ(child->getDT(), 0.5f);
    EXPECT_EQ(child->getLastTime(), 0);
}

TEST_F(Script, WhatWasNeverSetReadsAsNothing) {
    RZScript script(kScriptEmpty, 0);
    script.addIntParam(4);
    // Setting does not create a slot: with no float added, index 0 still reads as 0.
    script.setFloatParam(0, 1);
    EXPECT_EQ(script.getIntParam(-1), 0);
    EXPECT_EQ(script.getIntParam(1), 0);
    EXPECT_EQ(script.getFloatParam(0), 0);
    EXPECT_EQ(script.getStringParam(0), "");
    EXPECT_EQ(script.getSubScript(0), nullptr);
    EXPECT_EQ(script.execute(0), -1);
}
