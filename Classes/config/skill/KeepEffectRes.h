// One lasting effect: a buff, a debuff, a status, or damage or healing over time.
#pragma once

#include "config/media/AnimationRes.h"
#include "config/pool/BaseRes.h"

// There are no setters, so a record keeps the values it was built with.
class KeepEffectRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        FightEffect fightEffect{};
        KeepCalcTimes calcTimes{};
        KeepReserveType reserveType{};
        SkillType skillType{};
        uint32_t effectOverlay = 0;  // not 0: stacks with its like
        SkillPerform skillPerform{};
        // Both arrays are indexed by skill level from 0 and start zero-filled, so a level that the
        // row leaves out reads as 0 rounds and a value of 0.
        std::array<uint32_t, kSkillLevelCount> roundCount{};
        std::array<uint32_t, kSkillLevelCount> keepValue{};
        uint32_t subAnimationId = 0;
        AnimationRes::PlayCondition playCondition{};
        uint32_t delayFrame = 0;
        HeroAtkType atkType{};
    };

    // The row holds only numbers, enums and fixed arrays, so it is copied, as a move would gain
    // nothing. The sub-animation is the one other record whose id is pushed here.
    explicit KeepEffectRes(Row row) : BaseRes(row.id), m_row(row) { pushCallId(m_row.subAnimationId); }
    const Row& row() const { return m_row; }

    FightEffect getFightEffect() const { return m_row.fightEffect; }
    KeepCalcTimes getCalcTimes() const { return m_row.calcTimes; }
    KeepReserveType getReserveType() const { return m_row.reserveType; }
    SkillType getSkillType() const { return m_row.skillType; }
    uint32_t getEffectOverlay() const { return m_row.effectOverlay; }
    SkillPerform getSkillPerform() const { return m_row.skillPerform; }
    uint32_t getRoundCount(uint32_t level) const { return entryAt(m_row.roundCount, level); }
    uint32_t getKeepValue(uint32_t level) const { return entryAt(m_row.keepValue, level); }
    uint32_t getSubAnimationId() const { return m_row.subAnimationId; }
    AnimationRes::PlayCondition getPlayCondition() const {
        // A condition past kWithHit reads as kWithPhase0, so a switch over the known conditions
        // needs no case for it. row() still gives the raw number.
        return m_row.playCondition <= AnimationRes::kWithHit ? m_row.playCondition : AnimationRes::kWithPhase0;
    }
    uint32_t getDelayFrame() const { return m_row.delayFrame; }
    HeroAtkType getAtkType() const { return m_row.atkType; }

private:
    Row m_row;
};
