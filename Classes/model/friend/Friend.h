// A player who can lend a hero for one battle.
#pragma once

#include <cstdint>
#include <string>

#include "model/item/Hero.h"
#include "stage/base/RefPtr.h"

// Pairs a player's id, level and name with the hero they lend. FriendManage lists these entries
// and uses the hero's ids to clear the pools when an entry is dropped.
class Friend : public stage::Ref {
public:
    void setFriendId(uint32_t value) { m_friendId = value; }
    uint32_t getFriendId() const { return m_friendId; }
    void setLv(uint32_t value) { m_lv = value; }
    uint32_t getLv() const { return m_lv; }
    void setName(const std::string& text) { m_name = text; }
    const std::string& getName() const { return m_name; }
    void setHero(Hero* hero) { m_hero = hero; }
    Hero* getHero() const { return m_hero.get(); }

private:
    uint32_t m_friendId = 0;
    uint32_t m_lv = 0;
    std::string m_name;
    // A counted reference, so the hero lives on after the pools have let go of it.
    stage::RefPtr<Hero> m_hero;
};
