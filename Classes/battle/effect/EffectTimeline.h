// The skeleton of one skill effect's script: five stages that follow one another, and hooks from which the fly, hit
// and keep branches start. It borrows the nodes of the tree that it is laid into.
#pragma once

#include "battle/script/BattleScript.h"
#include "config/media/AnimationRes.h"

#include <array>

class EffectTimeline {
public:
    static constexpr uint32_t kStageCount = AnimationRes::kPhase4 + 1;

    // Appends the chain of empty stages to a parallel node.
    explicit EffectTimeline(RZScript* effectParallel);

    // A parallel node.
    RZScript* getStage(uint32_t stage) const { return m_stages[stage]; }

    // Each returns the sequence of a new branch, for its delay and its contents. The fly comes first, then the hit:
    // later branches may hook onto them. A hook that doesn't exist stands for the start of the effect.
    RZScript* addFlyBranch(uint32_t hook);
    RZScript* addHitBranch(uint32_t hook);
    RZScript* addBranch(uint32_t hook);

private:
    std::array<RZScript*, kStageCount> m_stages{};
    std::array<RZScript*, AnimationRes::kWithHit + 1> m_hooks{};
};
