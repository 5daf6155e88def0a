// A fighter's skill in battle: its level, its cool-down and its effect steps.
#pragma once

#include "battle/simulation/BattleSkillEffect.h"
#include "stage/base/RefVector.h"

#include <cstdint>

class SkillRes;

class BattleSkill : public stage::Ref {
public:
    BattleSkill(const SkillRes& res, uint32_t level);

    // Steps without a record are left out.
    void setSkillRes(const SkillRes& res);
    const SkillRes* getSkillRes() const { return m_res; }
    void setSkillLevel(uint32_t level) { m_level = level; }
    uint32_t getSkillLevel() const { return m_level; }
    bool isPassive() const;

    void resetCoolTimes();
    void reduceCoolTimes();
    uint32_t getCoolTimes() const { return m_coolTimes; }

    int getSkillEffectCount() const { return static_cast<int>(m_effects.size()); }
    // Null out of range.
    BattleSkillEffect* getSkillEffect(uint32_t index) const { return m_effects.at(index); }
    const stage::RefVector<BattleSkillEffect>& getSkillEffects() const { return m_effects; }

    void printSkillTarget() const;

private:
    const SkillRes* m_res = nullptr;
    uint32_t m_level;
    uint32_t m_coolTimes = 0;
    stage::RefVector<BattleSkillEffect> m_effects;
};
