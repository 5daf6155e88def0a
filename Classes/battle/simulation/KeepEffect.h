// A lasting effect as it lies on a fighter: a buff, a debuff, a status, or damage or healing over time.
#pragma once

#include "battle/simulation/EffectValue.h"
#include "stage/base/RefVector.h"

class BattleHero;
class KeepEffectRes;

class KeepEffect : public stage::Ref {
public:
    enum KeepType : uint32_t { kKeepRounds, kKeepWhileAttackerLives, kKeepForever };
    using CalcTimes = KeepCalcTimes;
    using ReserveType = KeepReserveType;

    KeepEffect(BattleHero* attacker, const KeepEffectRes& res, uint32_t level);

    BattleHero* getAttacker() const { return m_attacker; }
    FightEffect getFightEffect() const { return m_fightEffect; }
    KeepType getKeepType() const { return m_keepType; }
    uint32_t getKeepTimes() const { return m_keepTimes; }
    CalcTimes getCalcTimes() const { return m_calcTimes; }
    EffectValue::CalcMode getCalcMode() const { return m_calcMode; }
    ReserveType getReserveType() const { return m_reserveType; }
    int getSkillValue() const { return m_skillValue; }
    bool getIsOverlay() const { return m_overlay; }
    uint32_t getKeepAnimationId() const { return m_keepAnimationId; }
    SkillType getSkillType() const { return m_skillType; }

    // Of the effects of one kind that don't stack only one is valid; the others lie dormant.
    void setIsValid(bool valid) { m_valid = valid; }
    bool getIsValid() const { return m_valid; }
    // A status may be resisted.
    void setIsHit(bool hit) { m_hit = hit; }
    bool getIsHit() const { return m_hit; }

    // What it has applied so far, kept for undoing.
    void addEffectValue(EffectValue* value) { m_effectValues.push_back(value); }
    const stage::RefVector<EffectValue>& getEffectValues() const { return m_effectValues; }

    void nextRound() { ++m_roundIndex; }
    uint32_t getRoundIndex() const { return m_roundIndex; }

private:
    BattleHero* m_attacker;
    FightEffect m_fightEffect;
    KeepType m_keepType;
    uint32_t m_keepTimes;
    CalcTimes m_calcTimes;
    EffectValue::CalcMode m_calcMode;
    ReserveType m_reserveType;
    int m_skillValue;
    stage::RefVector<EffectValue> m_effectValues;
    bool m_overlay;
    uint32_t m_keepAnimationId;
    uint32_t m_roundIndex = 0;
    SkillType m_skillType;
    bool m_valid = false;
    bool m_hit = false;
};
