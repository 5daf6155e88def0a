// One story battle from its choice to its result: where, with whom, the player's values before it, and the rewards.
#pragma once

#include <cstdint>
#include <vector>

#include "config/GameEnums.h"
#include "model/battle/DropItem.h"

class BattleStatus {
public:
    enum BattleType : uint32_t { kBattleStory, kBattleGuide };
    // Why a battle or a sweep may not start. A section without a record is refused as too costly.
    enum StartResult : int { kStartOk, kStartNoStrength, kStartHeroBagFull, kStartEquBagFull };

    // Whether the player can afford so many runs of a section and has room for another hero.
    static StartResult checkRuns(uint32_t sectionId, uint32_t runCount);

    // Keeps the before-values, the kinds and the formation, so that a retry can reuse them.
    void clear();
    int battleInit();
    // Returns a StartResult; on success records the before-values and empties the drops.
    int battleStart();
    // Fills in the section's rewards.
    int battleEnd();
    int battleDestroy();

    void setBattleId(uint32_t value) { m_battleId = value; }
    uint32_t getBattleId() const { return m_battleId; }
    void setStoryId(uint32_t value) { m_storyId = value; }
    uint32_t getStoryId() const { return m_storyId; }
    void setSectionId(uint32_t value) { m_sectionId = value; }
    uint32_t getSectionId() const { return m_sectionId; }
    void setFriendId(uint32_t value) { m_friendId = value; }
    uint32_t getFriendId() const { return m_friendId; }
    void setBattleType(BattleType value) { m_battleType = value; }
    BattleType getBattleType() const { return m_battleType; }
    void setStoryType(StoryType value) { m_storyType = value; }
    StoryType getStoryType() const { return m_storyType; }

    void setBeforeExp(uint32_t value) { m_beforeExp = value; }
    uint32_t getBeforeExp() const { return m_beforeExp; }
    void setBeforeMaxExp(uint32_t value) { m_beforeMaxExp = value; }
    uint32_t getBeforeMaxExp() const { return m_beforeMaxExp; }
    void setBeforeLv(uint32_t value) { m_beforeLv = value; }
    uint32_t getBeforeLv() const { return m_beforeLv; }
    void setBeforeStrength(uint32_t value) { m_beforeStrength = value; }
    uint32_t getBeforeStrength() const { return m_beforeStrength; }
    void setBeforeLead(uint32_t value) { m_beforeLead = value; }
    uint32_t getBeforeLead() const { return m_beforeLead; }
    void setBeforeHeroBag(uint32_t value) { m_beforeHeroBag = value; }
    uint32_t getBeforeHeroBag() const { return m_beforeHeroBag; }
    void setBeforeFriendBag(uint32_t value) { m_beforeFriendBag = value; }
    uint32_t getBeforeFriendBag() const { return m_beforeFriendBag; }
    uint32_t getBeforeFriendPoint() const { return m_beforeFriendPoint; }

    void setIsWin(bool value) { m_isWin = value; }
    bool getIsWin() const { return m_isWin; }
    void setPassStar(uint32_t value) { m_passStar = value; }
    uint32_t getPassStar() const { return m_passStar; }
    void setExp(uint32_t value) { m_exp = value; }
    uint32_t getExp() const { return m_exp; }
    void setCoin(uint32_t value) { m_coin = value; }
    uint32_t getCoin() const { return m_coin; }
    void setFriendPoint(uint32_t value) { m_friendPoint = value; }
    uint32_t getFriendPoint() const { return m_friendPoint; }

    void addDropItem(const DropItem& drop) { m_drops.push_back(drop); }
    int getDropItemCount() const { return static_cast<int>(m_drops.size()); }
    // An empty drop when the index is outside the list.
    DropItem getDropItem(uint32_t index) const;

    // `team` is by slot, 0 for an empty one; an assist hero is last on the bench.
    void setFightStatus(uint32_t lineupId, const std::vector<uint32_t>& team, const std::vector<uint32_t>& bench);
    void getFightStatus(uint32_t& lineupId, std::vector<uint32_t>& team, std::vector<uint32_t>& bench) const;

private:
    uint32_t m_battleId = 0;
    uint32_t m_storyId = 0;
    uint32_t m_sectionId = 0;
    uint32_t m_friendId = 0;  // the assisting player, or 0
    BattleType m_battleType = kBattleStory;
    StoryType m_storyType = kStoryNone;
    uint32_t m_beforeExp = 0;
    uint32_t m_beforeMaxExp = 0;
    uint32_t m_beforeLv = 0;
    uint32_t m_beforeStrength = 0;  // whole points, less the section's cost
    uint32_t m_beforeLead = 0;
    uint32_t m_beforeHeroBag = 0;
    uint32_t m_beforeFriendBag = 0;
    uint32_t m_beforeFriendPoint = 0;
    bool m_isWin = false;
    uint32_t m_passStar = 0;
    uint32_t m_exp = 0;
    uint32_t m_coin = 0;
    uint32_t m_friendPoint = 0;
    std::vector<DropItem> m_drops;
    uint32_t m_fightLineupId = 0;
    std::vector<uint32_t> m_fightTeam;
    std::vector<uint32_t> m_fightBench;
};
