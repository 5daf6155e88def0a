// One of a hero's skills, with what its lasting effects add to the hero's properties.
#pragma once

#include <array>
#include <cstdint>

#include "config/GameEnums.h"

class Hero;
class SkillEffectRes;

class Skill {
public:
    using SkillRef = ::SkillRef;
    using SkillLevel = ::SkillLevel;
    using FightEffect = ::FightEffect;
    using SkillType = ::SkillType;
    using SkillTarget = ::SkillTarget;
    using SkillAction = ::SkillAction;
    using SkillRace = ::SkillRace;
    using SkillPerform = ::SkillPerform;

    void setResId(uint32_t value) { m_resId = value; }
    uint32_t getResId() const { return m_resId; }
    void setLevel(SkillLevel value) { m_level = value; }
    SkillLevel getLevel() const { return m_level; }
    void learn();
    bool isLearn() const { return m_isLearn; }

    uint32_t getProValue(HeroProperty property) const;
    // Percentages count the hero's equipment and weapon, so call this after those are set.
    void freshFightProperty(const Hero* hero);
    static int getEffectValue(const Hero* hero, HeroProperty property, FightEffect effect, int value);
    // The property that a fight effect acts on.
    static HeroProperty getEffectProperty(FightEffect effect);

private:
    void addKeepEffects(const Hero* hero, const SkillEffectRes& effect);

    uint32_t m_resId = 0;
    SkillLevel m_level{};
    bool m_isLearn = false;
    std::array<uint32_t, kHeroPropertyCount> m_fightProperty{};
};
