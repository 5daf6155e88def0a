// Another player's card, with their team and bench.
#pragma once

#include <cstdint>
#include <string>

#include "model/item/Hero.h"
#include "stage/base/RefVector.h"

// Carries what is shown about another player: identity, union, ranks, fight power and two hero
// lists. It is reference-counted, and FriendInfoPool files it under its friend id, so that id must
// be set before the card is inserted. Its FriendType also serves FriendListManage.
class FriendInfo : public stage::Ref {
public:
    // The values index the lists and red dots of FriendListManage, so they must run from 0 without
    // gaps. A new type belongs before kFriendTypeCount, which sizes those arrays.
    enum FriendType : uint32_t {
        kFriendTypeFriend,
        kFriendTypeApply,
        kFriendTypeStranger,
        kFriendTypeSearch,
        kFriendTypeCount
    };
    using HeroList = stage::RefVector<Hero>;

    void setFriendId(uint32_t value) { m_friendId = value; }
    uint32_t getFriendId() const { return m_friendId; }
    void setUnionName(const std::string& text) { m_unionName = text; }
    const std::string& getUnionName() const { return m_unionName; }
    void setUnionOffical(uint32_t value) { m_unionOffical = value; }
    uint32_t getUnionOffical() const { return m_unionOffical; }
    void setOffical(uint32_t value) { m_offical = value; }
    uint32_t getOffical() const { return m_offical; }
    void setPrestige(uint32_t value) { m_prestige = value; }
    uint32_t getPrestige() const { return m_prestige; }
    void setSign(const std::string& text) { m_sign = text; }
    const std::string& getSign() const { return m_sign; }
    void setFightPower(uint32_t value) { m_fightPower = value; }
    uint32_t getFightPower() const { return m_fightPower; }

    // The setters empty the heroes' equipment slots, whose ids mean nothing on this device.
    void setMasterHero(const HeroList& heroes);
    int getMasterHeroCount() const { return static_cast<int>(m_masterHero.size()); }
    // The pointer is borrowed from the card; a caller that outlives the card needs a reference of
    // its own.
    Hero* getMasterHero(uint32_t index) const;
    void setSlaveHero(const HeroList& heroes);
    int getSlaveHeroCount() const { return static_cast<int>(m_slaveHero.size()); }
    Hero* getSlaveHero(uint32_t index) const;
    Hero* getHeroByHeroId(uint32_t itemId) const;

private:
    uint32_t m_friendId = 0;
    std::string m_unionName;
    uint32_t m_unionOffical = 0;
    uint32_t m_offical = 0;
    uint32_t m_prestige = 0;
    std::string m_sign;
    // Stored as it was set; changing the heroes does not recalculate it.
    uint32_t m_fightPower = 0;
    HeroList m_masterHero;
    HeroList m_slaveHero;
};
