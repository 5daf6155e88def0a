/*
 * Acts as the executor of the script trees it builds. `run` keeps executing a root until it is
 * finished, and calls that reach `executeScript` are sent on by command.
 */
#include "test/checks/ScriptTester.h"

#include "stage/base/Log.h"

// A null script gives -1. A command without a case, such as `kNoCommand`, gives 0 and logs
// nothing.
int ScriptTester::executeScript(RZScript* script, float) {
    if (!script) return -1;
    switch (script->getCommand()) {
        case kCommandNormal: return executeNormal(*script);
        case kCommandIf: return executeIfScript(*script);
        case kCommandSwitch: return executeSwitchScript(*script);
        default: return 0;
    }
}

int ScriptTester::executeNormal(RZScript& script) {
    stage::log("normal script %d cur step: %d\n", script.getTag(), script.getCurStep());
    // Moves the node one step towards the maximum of 3 that `buildNormal` sets.
    script.nextStep();
    return 0;
}

int ScriptTester::executeIfScript(const RZScript& script) {
    // The counter is compared before it is raised: conditions 1 to 20 get 0, and from the 21st on
    // the answer is 1.
    constexpr int kAnsweredNo = 20;
    const int answer = sm_conditionsAnswered++ >= kAnsweredNo ? 1 : 0;
    stage::log("if script %d return %d\n", script.getTag(), answer);
    return answer;
}

int ScriptTester::executeSwitchScript(const RZScript& script) {
    // `buildSwitch` tags its children 0 to 4, so 5 matches none of them.
    constexpr int kPastLastChild = 5;
    stage::log("Switch script %d return %d\n", script.getTag(), kPastLastChild);
    return kPastLastChild;
}

ScriptTester::Tree ScriptTester::build(RZScript::ScriptType type, Command command, int children) {
    Tree root = std::make_unique<RZScript>(type, command);
    root->setExecutor(this);
    // `buildNormal` calls `build` with no children, which ends the recursion.
    for (int tag = 0; tag < children; ++tag) root->addSubScript(buildNormal())->setTag(tag);
    return root;
}

ScriptTester::Tree ScriptTester::buildNormal() {
    Tree node = build(RZScript::kScriptNormal, kCommandNormal, 0);
    node->addIntParam(10);
    node->addFloatParam(2);
    node->addStringParam("test normal!");
    node->setMaxStep(3);
    return node;
}

ScriptTester::Tree ScriptTester::buildWhile() {
    Tree loop = build(RZScript::kScriptWhile, kNoCommand, 5);
    loop->setMaxStep(2);
    return loop;
}

// Takes over the tree and frees it on return. The loop has no limit, so the root must be able to
// finish.
void ScriptTester::run(const char* name, Tree root) {
    stage::log("%s begin...\n", name);
    while (!root->isFinish()) root->execute(0);
    stage::log("%s end!\n", name);
}
