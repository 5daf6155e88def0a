// One effect of the attacker's decided skill, with everything that its script is built from.
#pragma once

#include "battle/simulation/BattleSkillEffect.h"
#include "battle/simulation/FighterAddress.h"

class AnimationRes;
class BattleSkill;

struct SkillEffectCast {
    BattleHero& hero;
    FighterAddress attacker;
    const BattleSkill& skill;
    const SkillEffectRes& res;
    const AnimationRes& animation;
    const FighterList& victims;  // never empty
    TargetGroup targets;         // where the victims stand
    bool opensUltimate;

    FighterAddress firstTarget() const { return targets.at(targets.positions.front()); }
};
