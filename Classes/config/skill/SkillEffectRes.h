// One step of a skill: what it does to whom, how it is shown, and the lasting effects it leaves.
#pragma once

#include "config/pool/BaseRes.h"

// One step is built whole and then only read. The amount depends on the skill's level, while
// target, actions and animation are the same at every level.
class SkillEffectRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        FightEffect fightType{};
        uint32_t isOverlay = 0;
        uint32_t animationId = 0;
        uint32_t soundId = 0;
        SkillType skillType{};
        SkillTarget skillTarget{};
        std::array<uint32_t, kSkillLevelCount> skillValue{};
        SkillAction attackAction{};
        SkillAction victimAction{};
        HeroAtkType attackType{};
        SkillRace skillRace{};
        SkillPerform skillPerform{};
        // A list, since one step may leave several lasting effects, or none when it is empty.
        IdList keepEffectResId;
    };

    // The base reads row.id before the move, as bases are initialised before members. After the
    // move the lists belong to m_row, so the body must push from there and not from row.
    explicit SkillEffectRes(Row row) : BaseRes(row.id), m_row(std::move(row)) {
        pushCallId(m_row.animationId);
        // Of the ids in the row, the animation and the lasting effects are pushed; soundId is only
        // stored.
        pushCallId(m_row.keepEffectResId);
    }
    const Row& row() const { return m_row; }

    FightEffect getFightType() const { return m_row.fightType; }
    uint32_t getIsOverlay() const { return m_row.isOverlay; }
    uint32_t getAnimationId() const { return m_row.animationId; }
    uint32_t getSoundId() const { return m_row.soundId; }
    SkillType getSkillType() const { return m_row.skillType; }
    SkillTarget getSkillTargetType() const { return m_row.skillTarget; }
    // The level counts from 0, as an index into skillValue.
    uint32_t getSkillValue(uint32_t level) const { return entryAt(m_row.skillValue, level); }
    SkillAction getAttackAction() const { return m_row.attackAction; }
    SkillAction getVictimAction() const { return m_row.victimAction; }
    HeroAtkType getAttackType() const { return m_row.attackType; }
    SkillRace getSkillRace() const { return m_row.skillRace; }
    SkillPerform getSkillPerform() const { return m_row.skillPerform; }
    const IdList& getKeepEffectResId() const { return m_row.keepEffectResId; }

private:
    Row m_row;
};
