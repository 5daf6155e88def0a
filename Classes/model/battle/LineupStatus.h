// The player's formations and who stands in them, in three versions: standing ("own"), last stored on the server
// ("saved"), and prepared for the next battle ("fight"), which alone may hold an assist hero.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/battle/Lineup.h"

class LineupStatus {
public:
    using IdList = std::vector<uint32_t>;

    static constexpr uint32_t kLineupCount = 5;
    static constexpr uint32_t kTeamSlots = 5;
    static constexpr uint32_t kBenchSlots = 3;

    LineupStatus();

    uint32_t getLineupResId() const { return m_fightLineupId; }
    // Null when there is no such formation.
    Lineup* getLineup(uint32_t lineupType);
    Lineup* getLineupById(uint32_t resId);

    void setSaveHeroList(uint32_t lineupId, const IdList& team, const IdList& bench);
    // Whether the standing formation must be sent to the server.
    bool syncSaveHeroList() const;

    // Rebuilds the standing formation from the player's team and bench.
    void createOwnHeroList();
    // The standing formation goes back to the one the server holds, as a new login finds it.
    void restoreSaved();
    // Heroes keep their saved slots; the others fill the gaps.
    void orderOwnHeroList(const IdList& team, const IdList& bench);
    void getOwnHeroList(IdList& team, IdList& bench) const;
    // Takes over a battle's slot order, but undoes its moves between team and bench and drops the assist hero.
    void syncOwnHeroList(IdList team, IdList bench);
    // The index in `bench` of the own hero that `heroId` displaced, or -1.
    static int recoverHeroList(const IdList& own, const IdList& team, const IdList& bench, uint32_t heroId);

    void createFightStatus(uint32_t& lineupId, IdList& team, IdList& bench);
    // Trims the trailing empty slots of `team` in place.
    void setFightStatus(uint32_t lineupId, IdList& team, const IdList& bench);
    void getFightStatus(uint32_t& lineupId, IdList& team, IdList& bench) const;

    void setFriendHeroId(uint32_t heroId) { m_friendHeroId = heroId; }
    bool getHasFriendHero() const { return m_friendHeroId != 0; }

    // A developer's check, defined with the test screens.
    void testCode();

private:
    bool removeFriendHero(IdList& team, IdList& bench, uint32_t friendHeroId) const;
    bool undoBenchSwaps(IdList& team, IdList& bench) const;

    uint32_t m_fightLineupId = 0;
    uint32_t m_savedLineupId = 0;
    uint32_t m_friendHeroId = 0;
    IdList m_fightTeam;
    IdList m_fightBench;
    IdList m_lastSlots;  // the team as last confirmed, empty slots included
    IdList m_ownTeam;
    IdList m_ownBench;
    IdList m_savedTeam;
    IdList m_savedBench;
    std::array<Lineup, kLineupCount> m_lineups;
};
