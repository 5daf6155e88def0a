/*
 * Carries the player's formation between its saved, standing and battle versions. setSaveHeroList
 * stores the saved version and rebuilds the standing one from it; createFightStatus copies the
 * standing lists for a battle, and setFightStatus takes the confirmed order back through
 * syncOwnHeroList. An assist hero joins only the battle's bench and is taken out again on the way
 * back. Hero id 0 marks an empty slot.
 */
#include "model/battle/LineupStatus.h"

#include <map>
#include <set>
#include <utility>

#include "config/ResPool.h"
#include "config/story/LineupResCfg.h"
#include "model/Lists.h"
#include "model/Model.h"
#include "model/battle/Lineup.h"
#include "model/player/GMPlayer.h"

namespace {

uint32_t normalLineupId() {
    const LineupResCfg* rules = ResPool::getLineupResCfg();
    return rules ? rules->getNormalLineupResId() : 0;
}

// Only a full team stands in a real formation, and it always does.
uint32_t lineupFor(const IdList& team, uint32_t wantedLineupId) {
    if (team.size() < LineupStatus::kTeamSlots) return normalLineupId();
    if (wantedLineupId != normalLineupId()) return wantedLineupId;
    const LineupResCfg* rules = ResPool::getLineupResCfg();
    return rules ? rules->getDefineLineupResId() : 0;
}

// Puts heroes back in their saved slots, then lets newcomers take the first gaps; a newcomer
// without a gap is left out. With heroes 7, 8, 9, saved order 9, 0, 7 and five slots, the slots
// first hold 9, 0, 7, 0, 0; hero 8 fills the second, and the result is 9, 8, 7.
IdList inSavedOrder(const IdList& heroes, const IdList& saved, size_t slotCount) {
    std::map<uint32_t, size_t> savedSlots;
    for (size_t slot = 0; slot < saved.size(); ++slot) savedSlots[saved[slot]] = slot;

    IdList slots(slotCount, 0);
    IdList newcomers;
    for (const uint32_t heroId : heroes) {
        const auto found = savedSlots.find(heroId);
        if (found != savedSlots.end() && found->second < slotCount) {
            slots[found->second] = heroId;
        } else {
            newcomers.push_back(heroId);
        }
    }
    for (const uint32_t heroId : newcomers) {
        if (const int gap = lists::indexOf(slots, 0); gap >= 0) slots[gap] = heroId;
    }
    // Closing the gaps makes the list's size the number of heroes, which lineupFor relies on.
    std::erase(slots, 0);
    return slots;
}

}  // namespace

LineupStatus::LineupStatus() : m_fightLineupId(normalLineupId()) {}

Lineup* LineupStatus::getLineup(uint32_t lineupType) {
    return lineupType < m_lineups.size() ? &m_lineups[lineupType] : nullptr;
}

Lineup* LineupStatus::getLineupById(uint32_t resId) {
    for (Lineup& lineup : m_lineups) {
        if (lineup.getResId() == resId) return &lineup;
    }
    return nullptr;
}

void LineupStatus::setSaveHeroList(uint32_t lineupId, const IdList& team, const IdList& bench) {
    m_savedLineupId = lineupId;
    m_savedTeam = team;
    m_savedBench = bench;
    // Must come last, because the rebuild reads all three saved values.
    createOwnHeroList();
}

bool LineupStatus::syncSaveHeroList() const {
    // A team that is not full falls back to the normal formation, so standing in it does not count
    // as a change to store.
    const bool isNewLineup = m_fightLineupId != m_savedLineupId && m_fightLineupId != normalLineupId();
    return isNewLineup || m_savedTeam != m_ownTeam || m_savedBench != m_ownBench;
}

void LineupStatus::createOwnHeroList() {
    const GMPlayer& player = *Model::getModel()->getPlayer();
    orderOwnHeroList(player.getMasterHeroList(), player.getSlaveHeroList());
    m_fightLineupId = lineupFor(m_ownTeam, m_savedLineupId);
}

void LineupStatus::restoreSaved() {
    m_lastSlots.clear();
    createOwnHeroList();
}

void LineupStatus::orderOwnHeroList(const IdList& team, const IdList& bench) {
    m_ownTeam = inSavedOrder(team, m_savedTeam, kTeamSlots);
    m_ownBench = inSavedOrder(bench, m_savedBench, kBenchSlots);
}

void LineupStatus::getOwnHeroList(IdList& team, IdList& bench) const {
    team = m_ownTeam;
    bench = m_ownBench;
}

// Works on its own copies, so a failure halfway leaves the standing lists untouched. The assist
// hero's id is cleared either way.
void LineupStatus::syncOwnHeroList(IdList team, IdList bench) {
    const uint32_t friendHeroId = std::exchange(m_friendHeroId, 0);
    // A formation that is no rearrangement of the standing one leaves that as it is.
    if (!removeFriendHero(team, bench, friendHeroId) || !undoBenchSwaps(team, bench)) return;
    std::erase(bench, 0);
    m_ownTeam = std::move(team);
    m_ownBench = std::move(bench);
}

bool LineupStatus::removeFriendHero(IdList& team, IdList& bench, uint32_t friendHeroId) const {
    if (friendHeroId == 0) return true;
    if (const int slot = lists::indexOf(team, friendHeroId); slot >= 0) {
        const int seat = recoverHeroList(m_ownTeam, team, bench, friendHeroId);
        if (seat < 0) return false;
        // The assist hero moves to the bench, where the erase below finds him, and the own hero
        // returns to the team.
        std::swap(team[slot], bench[seat]);
    }
    lists::eraseFirst(bench, friendHeroId);
    return true;
}

bool LineupStatus::undoBenchSwaps(IdList& team, IdList& bench) const {
    for (uint32_t& heroId : team) {
        if (lists::contains(m_ownTeam, heroId)) continue;
        const int seat = recoverHeroList(m_ownTeam, team, bench, heroId);
        if (seat < 0) return false;
        std::swap(heroId, bench[seat]);
    }
    return true;
}

// Asks who stood in the hero's slot before, then where that one stands now, until it reaches a
// hero outside the team. With own 1, 2, 3, team 2, 9, 3 and bench 1, hero 9 leads to 2, hero 2
// leads to 1, and 1 is at bench index 0.
int LineupStatus::recoverHeroList(const IdList& own, const IdList& team, const IdList& bench, uint32_t heroId) {
    // A chain longer than the team has come round in a circle.
    for (size_t step = 0; step <= team.size(); ++step) {
        const int slot = lists::indexOf(team, heroId);
        if (slot < 0) return lists::indexOf(bench, heroId);
        if (static_cast<size_t>(slot) >= own.size()) break;
        heroId = own[slot];
    }
    return -1;
}

void LineupStatus::createFightStatus(uint32_t& lineupId, IdList& team, IdList& bench) {
    m_fightTeam = m_ownTeam;
    m_fightBench = m_ownBench;
    if (m_friendHeroId != 0) m_fightBench.push_back(m_friendHeroId);
    m_fightLineupId = lineupFor(m_fightTeam, m_fightLineupId);
    getFightStatus(lineupId, team, bench);

    // If the last confirmed team had the same heroes, the caller gets its slots back, gaps
    // included: a last team of 4, 0, 6 replaces 4, 6. The stored m_fightTeam stays without gaps.
    std::set<uint32_t> lastHeroes(m_lastSlots.begin(), m_lastSlots.end());
    lastHeroes.erase(0);
    if (lastHeroes == std::set<uint32_t>(team.begin(), team.end())) team = m_lastSlots;
}

void LineupStatus::setFightStatus(uint32_t lineupId, IdList& team, const IdList& bench) {
    // Copied before the trim, so the empty slots at the end survive for the next battle.
    m_lastSlots = team;
    while (!team.empty() && team.back() == 0) team.pop_back();
    m_fightLineupId = lineupId;
    m_fightTeam = team;
    m_fightBench = bench;
    // A team of another length, such as four slots against three own heroes, leaves both the
    // standing formation and m_friendHeroId unchanged.
    if (team.size() == m_ownTeam.size()) syncOwnHeroList(m_fightTeam, m_fightBench);
}

void LineupStatus::getFightStatus(uint32_t& lineupId, IdList& team, IdList& bench) const {
    lineupId = m_fightLineupId;
    team = m_fightTeam;
    bench = m_fightBench;
}
