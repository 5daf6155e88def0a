// One side of a wave: up to five fighters in a formation, and a bench that replaces the fallen.
// Every look-up gives null when there is no such fighter.
#pragma once

#include "battle/simulation/BattleHero.h"

class BattleTeam : public stage::Ref {
public:
    static constexpr uint32_t kMaxFightMembers = 5;
    static constexpr uint32_t kMaxWaitMembers = 4;

    explicit BattleTeam(uint32_t lineupId) : m_lineupId(lineupId) {}

    uint32_t getLayoutType() const { return m_lineupId; }

    // Gives the fighter its position's bonus and full health. `isNewMember` is false for one from the bench.
    void addFightMember(BattleHero* hero, uint32_t pos, bool isNewMember);
    void removeFightMember(uint32_t pos);
    uint32_t getFightMemberCount() const { return static_cast<uint32_t>(m_fightMembers.size()); }
    BattleHero* getFightMemberAt(uint32_t index) const { return m_fightMembers.at(index); }
    BattleHero* getFightMember(uint32_t pos) const;
    // In joining order. The fallen stay among them until `updateMember`.
    const stage::RefVector<BattleHero>& getFightMembers() const { return m_fightMembers; }
    FighterList getLivingFighters() const;

    void addWaitMember(BattleHero* hero);
    void removeWaitMember(uint32_t index) { m_waitMembers.eraseAt(index); }
    uint32_t getWaitMemberCount() const { return static_cast<uint32_t>(m_waitMembers.size()); }
    BattleHero* getWaitMember(uint32_t index) const { return m_waitMembers.at(index); }
    // The first on the bench takes the dead fighter's position: 1, or 0 when the bench is empty.
    int swapWaitToFight(const BattleHero* dead);

    // Everyone who ever belonged to the team.
    uint32_t getMemberCount() const { return static_cast<uint32_t>(m_members.size()); }
    BattleHero* getMemberAt(int index) const { return m_members.at(index); }
    BattleHero* getMember(int itemId) const;
    const stage::RefVector<BattleHero>& getMembers() const { return m_members; }
    bool isAllDead() const;

    // Moves the fallen from the fight list to the dead list, where they await the swap.
    void updateMember();
    const stage::RefVector<BattleHero>& getDeadPos() const { return m_dead; }
    void clearDeadPos() { m_dead.clear(); }

    void updateRound();
    void updateSpeed(int speed);

private:
    stage::RefVector<BattleHero> m_fightMembers;
    stage::RefVector<BattleHero> m_waitMembers;
    stage::RefVector<BattleHero> m_members;
    uint32_t m_lineupId;
    stage::RefVector<BattleHero> m_dead;
};
