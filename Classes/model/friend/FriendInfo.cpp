/*
 * Fills another player's team and bench and finds heroes in them by position or item id.
 */
#include "model/friend/FriendInfo.h"

#include "model/Lists.h"
#include "model/item/Hero.h"

namespace {

const FriendInfo::HeroList& withoutEquipment(const FriendInfo::HeroList& heroes) {
    // Changes the passed heroes themselves, not copies, so whoever else holds them sees the empty
    // slots too.
    for (Hero* hero : heroes) hero->clearEqus();
    return heroes;
}

}  // namespace

void FriendInfo::setMasterHero(const HeroList& heroes) {
    m_masterHero = withoutEquipment(heroes);
}

Hero* FriendInfo::getMasterHero(uint32_t index) const {
    return m_masterHero.at(index);
}

void FriendInfo::setSlaveHero(const HeroList& heroes) {
    m_slaveHero = withoutEquipment(heroes);
}

Hero* FriendInfo::getSlaveHero(uint32_t index) const {
    return m_slaveHero.at(index);
}

Hero* FriendInfo::getHeroByHeroId(uint32_t itemId) const {
    // The team is searched first, then the bench; null means the hero is in neither.
    Hero* hero = lists::findById(m_masterHero, &Hero::getItemId, itemId);
    return hero ? hero : lists::findById(m_slaveHero, &Hero::getItemId, itemId);
}
