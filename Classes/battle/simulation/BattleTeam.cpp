/*
 * Keeps the fighters of one side and moves them between the bench, the formation and the dead.
 * Joining the formation sets a fighter's position first, then the bonus and battle HP that depend
 * on it. The fallen must be taken out by updateMember before swapWaitToFight fills their
 * positions, because fighters are found and removed by position. The list of all members is
 * separate and keeps everyone through these moves.
 */
#include "battle/simulation/BattleTeam.h"

#include "battle/simulation/BattleLayout.h"
#include "stage/base/Log.h"

#include <algorithm>

namespace {

// Raises the raw values, so it must run once per joining or the bonus would compound. Fractions
// are cut off: 10 percent of 205 adds 20.
void addFormationBonus(BattleHero& hero) {
    for (uint32_t i = 0; i < kHeroPropertyCount; ++i) {
        const auto property = static_cast<HeroProperty>(i);
        const uint32_t percent = BattleLayout::getAffectValue(hero.getBelongLayout(), hero.getLayoutPos(), property);
        const float share = static_cast<float>(percent * 100) / 10000;
        hero.addRawProperty(property, static_cast<uint32_t>(static_cast<float>(hero.getRawProperty(property)) * share));
        hero.resetCurProperty(property);
    }
}

template <class Predicate>
BattleHero* findIn(const stage::RefVector<BattleHero>& fighters, Predicate wanted) {
    const auto found = std::ranges::find_if(fighters, wanted);
    return found == fighters.end() ? nullptr : *found;
}

}  // namespace

void BattleTeam::addFightMember(BattleHero* hero, uint32_t pos, bool isNewMember) {
    if (!hero || pos >= kMaxFightMembers || m_fightMembers.size() >= kMaxFightMembers) return;

    hero->joinLayout(m_lineupId, pos);
    m_fightMembers.push_back(hero);
    addFormationBonus(*hero);
    hero->resetCurProperty(kHeroBattleHp);
    if (isNewMember) m_members.push_back(hero);
}

void BattleTeam::removeFightMember(uint32_t pos) {
    stage::log("remove fight member:%d", pos);
    m_fightMembers.remove(getFightMember(pos));
}

BattleHero* BattleTeam::getFightMember(uint32_t pos) const {
    return findIn(m_fightMembers, [pos](const BattleHero* hero) { return hero->getLayoutPos() == pos; });
}

// A separate list, so callers can loop over it while the team itself changes.
FighterList BattleTeam::getLivingFighters() const {
    FighterList living = m_fightMembers.items();
    std::erase_if(living, [](const BattleHero* hero) { return hero->isDead(); });
    return living;
}

void BattleTeam::addWaitMember(BattleHero* hero) {
    if (!hero || m_waitMembers.size() >= kMaxWaitMembers) return;
    m_waitMembers.push_back(hero);
    m_members.push_back(hero);
}

int BattleTeam::swapWaitToFight(const BattleHero* dead) {
    // Holds the fighter while the bench lets go of it and the formation hasn't taken it yet.
    const stage::RefPtr<BattleHero> next = m_waitMembers.front();
    if (!next || !dead) return 0;

    removeWaitMember(0);
    // Not new: addWaitMember already entered the fighter in m_members, and a second entry would be
    // a duplicate.
    addFightMember(next, dead->getLayoutPos(), false);
    return 1;
}

BattleHero* BattleTeam::getMember(int itemId) const {
    return findIn(m_members,
                  [itemId](const BattleHero* hero) { return static_cast<int>(hero->getItemId()) == itemId; });
}

// Those on the bench get their battle HP only with a position, so `isDead` says nothing about them.
bool BattleTeam::isAllDead() const {
    // With an empty bench, an empty formation counts as dead too, so the answer holds after
    // updateMember has removed the fallen.
    return m_waitMembers.empty() && std::ranges::all_of(m_fightMembers, &BattleHero::isDead);
}

void BattleTeam::updateMember() {
    // Backwards, because each removal shortens the list. The dead list thus gets the latest joined
    // first.
    for (size_t i = m_fightMembers.size(); i-- > 0;) {
        BattleHero* hero = m_fightMembers[i];
        if (!hero->isDead()) continue;
        m_dead.push_back(hero);
        removeFightMember(hero->getLayoutPos());
    }
}

// Effects end before the animations are refreshed, so that an expired effect doesn't keep its
// animation for another round. The fallen are skipped.
void BattleTeam::updateRound() {
    for (BattleHero* hero : getLivingFighters()) {
        hero->clearKeepEffectByRound();
        hero->freshKeepAnimationId();
        hero->freshCoolRound();
        hero->addRoundSanRate();
        hero->updateSync();
    }
}

void BattleTeam::updateSpeed(int speed) {
    // Includes the bench, so a replacement enters at the current speed.
    for (BattleHero* hero : m_members) hero->setSpeed(speed);
}
