// The choreography of one skill effect: what plays around the attacker, what flies, and what plays on the targets.
// Each list of times runs parallel to its list of sub-animations.
#pragma once

#include "config/pool/BaseRes.h"

class AnimationRes : public BaseRes {
public:
    enum HitMode : uint32_t { kHitNormal, kHitBounce };
    // The five phases of an attack. The card itself moves during phases 1 and 3.
    enum PlayTime : uint32_t { kPhase0, kPhase1, kPhase2, kPhase3, kPhase4 };
    enum PlayCondition : uint32_t {
        kWithPhase0,
        kWithPhase1,
        kWithPhase2,
        kWithPhase3,
        kWithPhase4,
        kAfterFly,
        // Only for lasting effects.
        kAfterHit,
        kWithHit,
    };

    struct Row {
        uint32_t id = 0;
        HitMode hitMode{};
        IdList playSubAni;
        IdList playPlayTime;
        IdList playDelayTime;
        IdList flySubAni;
        IdList flyDelayTime;
        uint32_t flyPlayTime = 0;
        uint32_t flyDelayFrame = 0;
        IdList hitSubAni;
        IdList hitPlayTime;
        IdList hitDelayTime;
        PlayCondition hitPlayCondition{};
        uint32_t hitDelayFrame = 0;
    };

    explicit AnimationRes(Row row) : BaseRes(row.id), m_row(std::move(row)) {
        pushCallId(m_row.flySubAni);
        pushCallId(m_row.playSubAni);
        pushCallId(m_row.hitSubAni);
    }
    const Row& row() const { return m_row; }

    HitMode getHitMode() const { return m_row.hitMode; }
    const IdList& getPlaySubAni() const { return m_row.playSubAni; }
    const IdList& getPlayPlayTime() const { return m_row.playPlayTime; }
    const IdList& getPlayDelayTime() const { return m_row.playDelayTime; }
    const IdList& getFlySubAni() const { return m_row.flySubAni; }
    const IdList& getFlyDelayTime() const { return m_row.flyDelayTime; }
    uint32_t getFlyDelayFrame() const { return m_row.flyDelayFrame; }
    const IdList& getHitSubAni() const { return m_row.hitSubAni; }
    const IdList& getHitPlayTime() const { return m_row.hitPlayTime; }
    const IdList& getHitDelayTime() const { return m_row.hitDelayTime; }
    uint32_t getHitDelayFrame() const { return m_row.hitDelayFrame; }

    // The battle indexes its phases with these two, so a value out of range reads as 0.
    uint32_t getFlyPlayTime() const { return m_row.flyPlayTime <= kPhase4 ? m_row.flyPlayTime : 0; }
    PlayCondition getHitPlayCondition() const {
        return m_row.hitPlayCondition <= kAfterFly ? m_row.hitPlayCondition : kWithPhase0;
    }

    // The times of one sub-animation: 0 where a list is too short.
    uint32_t getPlayPlayTime(uint32_t index) const { return entryAt(m_row.playPlayTime, index); }
    uint32_t getPlayDelayTime(uint32_t index) const { return entryAt(m_row.playDelayTime, index); }
    uint32_t getFlyDelayTime(uint32_t index) const { return entryAt(m_row.flyDelayTime, index); }
    uint32_t getHitPlayTime(uint32_t index) const { return entryAt(m_row.hitPlayTime, index); }
    uint32_t getHitDelayTime(uint32_t index) const { return entryAt(m_row.hitDelayTime, index); }

private:
    Row m_row;
};
