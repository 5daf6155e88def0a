// One step of a skill in battle, with the targets that it last chose.
#pragma once

#include "stage/base/Ref.h"

#include <utility>
#include <vector>

class BattleHero;
class SkillEffectRes;

// Borrowed: the teams keep their fighters until the battle ends.
using FighterList = std::vector<BattleHero*>;

class BattleSkillEffect : public stage::Ref {
public:
    void setSkillEffectRes(const SkillEffectRes* res) { m_res = res; }
    // Never null in a skill's list.
    const SkillEffectRes* getSkillEffectRes() const { return m_res; }
    // Whether the next step plays at the same time.
    void setIsContinue(bool value) { m_continue = value; }
    bool getIsContinue() const { return m_continue; }
    void setSkillTarget(FighterList targets) { m_targets = std::move(targets); }
    const FighterList& getSkillTarget() const { return m_targets; }

private:
    const SkillEffectRes* m_res = nullptr;
    bool m_continue = false;
    FighterList m_targets;
};
