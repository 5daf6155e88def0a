// The record of the logged-in player: identity, levels, counters, and the ids of everything owned in the order
// the screens show it. The items themselves live in the pools.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/GameEnums.h"
#include "model/player/HeroIdCfg.h"
#include "stage/base/Ref.h"

class PlayerLevelRes;

// Identity and levels are fields here, while coins, diamonds, stamina and bag sizes have none:
// their accessors go to PropsPool, so there is no second copy to keep in step.
class GMPlayer : public stage::Ref {
public:
    using OfficalLv = uint32_t;
    using IdList = std::vector<uint32_t>;

    enum HeroLineType : uint32_t { kLineReserve, kLineCaptain, kLineMaster, kLineSlave, kLineNoHero };

    // Converts stored stamina units to the points shown: 1500 units make 5 points, and 299 units
    // make 0.
    static constexpr int kStrengthUnitsPerPoint = 300;
    // The friend bag has this size until setFriendBag() is called; it is a field, unlike the hero
    // and equipment bags.
    static constexpr uint32_t kDefaultFriendBag = 10;

    void setId(const std::string& text) { m_playerId = text; }
    // Returned by value, as are the client id and the name, so the caller's copy survives a later
    // change. The sign name and invite code are references into the record and follow it.
    std::string getId() const { return m_playerId; }
    void setClientId(const std::string& text) { m_clientId = text; }
    std::string getClientId() const { return m_clientId; }
    void setName(const std::string& text) { m_name = text; }
    std::string getName() const { return m_name; }
    void setSignName(const std::string& text) { m_signName = text; }
    const std::string& getSignName() const { return m_signName; }
    void setUserId(uint32_t value) { m_userId = value; }
    uint32_t getUserId() const { return m_userId; }
    void setInviteCode(const std::string& text) { m_inviteCode = text; }
    const std::string& getInviteCode() const { return m_inviteCode; }
    void setInviteNumber(uint32_t value) { m_inviteNumber = value; }
    uint32_t getInviteNumber() const { return m_inviteNumber; }
    void setIsInvited(uint32_t value) { m_isInvited = value; }
    uint32_t getIsInvited() const { return m_isInvited; }
    // Replaces the whole list, so names from an earlier call do not add up.
    void setSampleName(const std::vector<std::string>& names) { m_sampleNames = names; }
    const std::vector<std::string>& getSampleName() const { return m_sampleNames; }

    // Only 16 bits are kept here, as for the player level and the maximum stamina, so values have
    // to stay within 65535.
    void setVipLv(uint16_t value) { m_vipLv = value; }
    uint16_t getVipLv() const { return m_vipLv; }
    void setVIPExp(uint32_t value) { m_vipExp = value; }
    uint32_t getVIPExp() const { return m_vipExp; }
    void setPlayerLv(uint16_t value) { m_playerLv = value; }
    uint16_t getPlayerLv() const { return m_playerLv; }
    // Stored as given: neither this nor setLvMaxExp() compares the two values or raises the level.
    void setLvCurExp(uint32_t value) { m_lvCurExp = value; }
    uint32_t getLvCurExp() const { return m_lvCurExp; }
    void setLvMaxExp(uint32_t value) { m_lvMaxExp = value; }
    uint32_t getLvMaxExp() const { return m_lvMaxExp; }
    void setMaxStrength(uint16_t value) { m_maxStrength = value; }
    // In units, while getCurStrength() is in points; divide by kStrengthUnitsPerPoint before
    // comparing them, or compare with getOriginalStrength().
    uint16_t getMaxStrength() const { return m_maxStrength; }
    void setLeaderAbility(uint32_t value) { m_leaderAbility = value; }
    uint32_t getLeaderAbility() const { return m_leaderAbility; }
    void setFriPoint(uint32_t value) { m_friendPoint = value; }
    uint32_t getFriPoint() const { return m_friendPoint; }
    void setCharm(uint32_t value) { m_charm = value; }
    uint32_t getCharm() const { return m_charm; }
    void setOfficalLv(OfficalLv value) { m_officalLv = value; }
    OfficalLv getOfficalLv() const { return m_officalLv; }
    void setPrestige(uint32_t value) { m_prestige = value; }
    uint32_t getPrestige() const { return m_prestige; }
    void setSoul(uint32_t value) { m_cardSoul = value; }
    uint32_t getSoul() const { return m_cardSoul; }
    // Not limited by the maximum, which is set separately.
    void setRemainSweep(uint32_t value) { m_remainSweep = value; }
    uint32_t getRemainSweep() const { return m_remainSweep; }
    void setMaxRemainSweep(uint32_t value) { m_maxRemainSweep = value; }
    uint32_t getMaxRemainSweep() const { return m_maxRemainSweep; }
    void setFriendBag(uint32_t value) { m_friendBag = value; }
    uint32_t getFriendBag() const { return m_friendBag; }
    void setGuideStep(uint32_t value) { m_guideStep = value; }
    uint32_t getGuideStep() const { return m_guideStep; }

    // Points at a member, so the record keeps ownership and the pointer is good only as long as
    // the record lives.
    HeroIdCfg* getHeroIdCfg() { return &m_heroIdCfg; }
    static PlayerLevelRes* getPlayerLevelRes(int level);
    // The number of bench places unlocked so far.
    int getCurMaxSlaveCount() const;
    void printPlayerInfo() const;

    // Counters, which are kept in PropsPool.
    void setCoinSum(uint32_t count);
    uint32_t getCoinSum() const;
    void setDiamondSum(uint32_t count);
    uint32_t getDiamondSum() const;
    // Takes units, not points: to store 5 points, pass 1500.
    void setOriginalStrength(uint32_t units);
    uint32_t getOriginalStrength() const;
    // Rounds down, so a partly recovered point does not show.
    uint32_t getCurStrength() const;  // in whole points
    void setHeroBag(uint32_t size);
    uint32_t getHeroBag() const;
    void setEquBag(uint32_t size);
    uint32_t getEquBag() const;
    void setBaptizeStone(uint32_t count);
    uint32_t getBaptizeStone() const;
    void setEvolveStone(uint32_t count);
    uint32_t getEvolveStone() const;
    // Levels 0 to 3 have a counter; a higher level is ignored here and reads 0 in getScroll().
    void setScroll(SkillLevel level, uint32_t count);
    uint32_t getScroll(SkillLevel level) const;
    void setLineupBook(uint32_t lineupType, uint32_t count);
    uint32_t getLineupBook(uint32_t lineupType) const;
    void setActivePoint(uint32_t count);
    uint32_t getActivePoint() const;

    // Lists. "Master" is the team and "slave" the bench. An index outside a list reads 0; a change returns 0 when
    // done and 1 when the id was not found; a comparison says whether b ranks ahead of a.
    void setCaptain(uint32_t value) { m_captain = value; }
    // Reads 0 until a captain is set. setCaptain() only stores the id and does not move the hero
    // within the team list.
    uint32_t getCaptain() const { return m_captain; }
    HeroLineType getHeroLineType(uint32_t heroId) const;
    int deleteHero(uint32_t heroId);
    bool allHeroCompare(uint32_t a, uint32_t b) const;
    bool heroLvCompare(uint32_t a, uint32_t b) const;

    int getAllHeroCount() const { return static_cast<int>(m_allHero.size()); }
    uint32_t getAllHeroId(int index) const;
    // A reference to the live list: adding or deleting heroes while looping over it can invalidate
    // the loop, so copy it first.
    const IdList& getAllHeroList() const { return m_allHero; }
    bool ownsHero(uint32_t heroId) const;
    int addHeroInAllHero(uint32_t heroId);
    int deleteHeroInAllHero(uint32_t heroId);
    // Keeps the ids in the given order, duplicates included; sorting is left to allHeroReOrder().
    void setAllHeroList(const IdList& ids) { m_allHero = ids; }
    // Touches this list alone; the team, the bench and the captain's id keep their values.
    void clearAllHeroList() { m_allHero.clear(); }
    void allHeroReOrder();
    void allHeroPrint() const;

    int getMasterHeroCount() const { return static_cast<int>(m_masterHero.size()); }
    uint32_t getMasterHeroId(int index) const;
    const IdList& getMasterHeroList() const { return m_masterHero; }
    int addHeroInMasterHero(uint32_t heroId);
    int deleteHeroInMasterHero(uint32_t heroId);
    // Puts the captain first; a team without the captain is led by its first hero.
    void setMasterHeroList(const IdList& ids);
    // The captain's id stays set, so an empty team does not mean that getCaptain() reads 0.
    void clearMasterHeroList() { m_masterHero.clear(); }
    void masterHeroReOrder();

    int getSlaveHeroCount() const { return static_cast<int>(m_slaveHero.size()); }
    uint32_t getSlaveHeroId(int index) const;
    const IdList& getSlaveHeroList() const { return m_slaveHero; }
    int addHeroInSlaveHero(uint32_t heroId);
    int deleteHeroInSlaveHero(uint32_t heroId);
    // Stores the bench as given, without comparing its length with getCurMaxSlaveCount() or its
    // ids with the team.
    void setSlaveHeroList(const IdList& ids) { m_slaveHero = ids; }
    void clearSlaveHeroList() { m_slaveHero.clear(); }
    void slaveHeroReOrder();

    int getEquCount() const { return static_cast<int>(m_equ.size()); }
    uint32_t getEquId(int index) const;
    const IdList& getEquList() const { return m_equ; }
    bool ownsEqu(uint32_t equId) const;
    int addEqu(uint32_t equId);
    int deleteEqu(uint32_t equId);
    void setEquList(const IdList& ids);
    void clearEquList();
    // Sorts the equipment and moves the worn pieces to the front.
    void resetEquSort();
    uint32_t getEquHeroId(uint32_t equId) const;
    int setEquHeroId(uint32_t equId, uint32_t heroId);
    int resetHeroEqu(uint32_t heroId);
    // Gets two ids and no player record, so it cannot consult m_equWearers; that is why
    // resetEquSort() has to bring worn pieces forward as a step of its own.
    static bool equLvCompare(uint32_t a, uint32_t b);

    int getPropsCount() const { return static_cast<int>(m_props.size()); }
    uint32_t getPropsResId(int index) const;
    bool findProps(uint32_t resId) const;
    int addProps(uint32_t resId);
    int deleteProps(uint32_t resId);
    // Takes `count` of a bag item, by its type or record id; one used up leaves the list, as the server lists it.
    void useUpProps(uint32_t typeOrResId, int count);
    // The entries are record ids, not amounts; the given order is kept.
    void setPropsList(const IdList& resIds) { m_props = resIds; }
    void clearPropsList() { m_props.clear(); }
    static bool propsCompare(uint32_t a, uint32_t b);

private:
    std::string m_playerId;
    std::string m_clientId;  // the session token
    std::string m_name;
    std::string m_signName;
    uint32_t m_userId = 0;
    std::string m_inviteCode;
    uint32_t m_inviteNumber = 0;
    uint32_t m_isInvited = 0;
    uint16_t m_vipLv = 0;
    uint32_t m_vipExp = 0;
    uint16_t m_playerLv = 0;
    uint32_t m_lvCurExp = 0;
    uint32_t m_lvMaxExp = 0;
    // The 16 bits hold at most 65535 units, which is 218 whole points.
    uint16_t m_maxStrength = 0;  // in strength units
    uint32_t m_leaderAbility = 0;
    uint32_t m_friendPoint = 0;
    uint32_t m_charm = 0;
    OfficalLv m_officalLv = 0;
    uint32_t m_prestige = 0;
    uint32_t m_cardSoul = 0;
    uint32_t m_remainSweep = 0;
    uint32_t m_maxRemainSweep = 0;
    uint32_t m_friendBag = kDefaultFriendBag;
    uint32_t m_guideStep = 0;
    // 0 means no captain.
    uint32_t m_captain = 0;
    std::vector<std::string> m_sampleNames;
    // This list and the three after it hold ids only, so the hero or equipment itself has to be
    // fetched from its pool.
    IdList m_allHero;
    IdList m_masterHero;
    IdList m_slaveHero;
    IdList m_equ;
    IdList m_props;
    // Kept apart from m_equ, so sorting the equipment does not disturb who wears what. A piece has
    // at most one wearer, while one hero can appear under several pieces.
    std::map<uint32_t, uint32_t> m_equWearers;  // equipment id to hero id
    // Held by value and handed out by address through getHeroIdCfg().
    HeroIdCfg m_heroIdCfg;
};
