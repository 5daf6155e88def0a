/*
 * Nests the stages so that each gate is a parallel holding a sequence of its stage and the next
 * gate; a branch hooked to a gate therefore starts together with that stage.
 */
#include "battle/effect/EffectTimeline.h"

EffectTimeline::EffectTimeline(RZScript* effectParallel) {
    RZScript* gate = effectParallel;
    for (uint32_t stage = 0; stage < kStageCount; ++stage) {
        m_hooks[stage] = gate;
        RZScript* rest = buildSubScript(gate, RZScript::kScriptRoot);
        m_stages[stage] = buildSubScript(rest, RZScript::kScriptParallel);
        if (stage + 1 < kStageCount) gate = buildSubScript(rest, RZScript::kScriptParallel);
    }
}

RZScript* EffectTimeline::addFlyBranch(uint32_t hook) {
    return m_hooks[AnimationRes::kAfterFly] = addBranch(hook);
}

RZScript* EffectTimeline::addHitBranch(uint32_t hook) {
    RZScript* sequence = addBranch(hook);
    m_hooks[AnimationRes::kAfterHit] = sequence;
    // kAfterHit names the hit's sequence, so branches queue behind it; kWithHit names the parallel
    // around it, so they start beside it.
    m_hooks[AnimationRes::kWithHit] = sequence->getParent();
    return sequence;
}

RZScript* EffectTimeline::addBranch(uint32_t hook) {
    RZScript* parent = hook < m_hooks.size() && m_hooks[hook] ? m_hooks[hook] : m_hooks.front();
    return buildSubScript(buildSubScript(parent, RZScript::kScriptParallel), RZScript::kScriptRoot);
}
