// One computed change of a fighter's property: a hit, a heal, or one application of a lasting effect.
#pragma once

#include "config/GameEnums.h"
#include "stage/base/Ref.h"

// The direction of a change lies in its mode, apart from the amount. BattleHero::resetKeepEffect
// relies on this: it flips the mode of the same object and applies it again, so a value that
// belongs to a lasting effect must not be shared with another.
class EffectValue : public stage::Ref {
public:
    enum CalcMode : uint32_t { kCalcAdd, kCalcReduce, kCalcError };

    EffectValue(HeroProperty property, CalcMode mode, int value = 0)
        : m_property(property), m_calcMode(mode), m_value(value) {}

    void setIsMiss(bool miss) { m_miss = miss; }
    bool getIsMiss() const { return m_miss; }
    void setIsCrit(bool crit) { m_crit = crit; }
    bool getIsCrit() const { return m_crit; }
    HeroProperty getProperty() const { return m_property; }
    void setCalcMode(CalcMode mode) { m_calcMode = mode; }
    CalcMode getCalcMode() const { return m_calcMode; }
    void setValue(int value) { m_value = value; }
    int getValue() const { return m_value; }
    HeroAtkType getAtkType() const { return m_atkType; }

    // Judged by property and mode alone: a miss or a value of 0 still counts, while a loss of any
    // other property doesn't.
    bool isDamage() const { return m_property == kHeroBattleHp && m_calcMode == kCalcReduce; }

private:
    bool m_miss = false;
    bool m_crit = false;
    HeroProperty m_property;
    CalcMode m_calcMode;
    int m_value;
    HeroAtkType m_atkType = kAtkPhysical;
};
