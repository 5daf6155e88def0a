// Who fights and in what formation. Most replies are empty, so each change mirrors what the client does itself.
#include "config/story/LineupRes.h"
#include "config/story/LineupResCfg.h"
#include "server/commands/Families.h"
#include "server/rules/Configuration.h"
#include "server/rules/Inventory.h"
#include "server/rules/Missions.h"

namespace server {
namespace {

const LineupResCfg& rules() {
    return *ResPool::getLineupResCfg();
}

Result sendCaptain(Request& request) {
    // The captain has no field of his own: he is whoever stands first in the team, so the team
    // must not become empty.
    request.out.u32(request.player.team.front());
    return kOk;
}

// A team member moves to the front, a bench member swaps with the old captain, and anyone else replaces him.
Result setCaptain(Request& request) {
    Player& player = request.player;
    const ItemId id = request.in.u16();
    if (!player.heroes.contains(id)) return kNoSuchHero;

    if (auto member = std::ranges::find(player.team, id); member != player.team.end()) {
        // Moves the member to the front and keeps the order of the others: with team 5, 7, 9, 11
        // and id 9 the result is 9, 5, 7, 11. Naming the present captain changes nothing.
        std::rotate(player.team.begin(), member, member + 1);
    } else {
        // Must run before the front is overwritten, as it puts the old captain into the newcomer's
        // bench place. If id is not on the bench nothing is replaced there, and the old captain
        // leaves the lineup.
        std::ranges::replace(player.bench, id, ItemId{player.team.front()});
        player.team.front() = id;
    }
    return kOk;
}

// Rewrites one of the player's own lists, team or bench, in the order of ids. The list is cleared
// before ids is read, so ids must be a separate vector.
Result replaceMembers(Player& player, std::vector<ItemId>& list, const std::vector<ItemId>& ids, size_t places) {
    if (ids.size() > places) return kFailed;
    // Evolving may have taken the lineup past the limit; a change that is no worse stays possible.
    const uint32_t limit = std::max(levelRow(player.level).getLeadership(), leadershipInUse(player));
    // Emptied only after the limit is taken, since leadershipInUse has to count the old members.
    // From here isInLineup sees the other list and the ids added so far, so it catches both a hero
    // from the other list and one named twice.
    list.clear();
    for (ItemId id : ids) {
        if (!player.heroes.contains(id)) return kNoSuchHero;
        if (isInLineup(player, id)) return kHeroInLineup;
        list.push_back(id);
    }
    // With a level limit of 30 and 34 in use before, the limit is 34: a new list that brings the
    // use to 33 passes, one that brings it to 35 does not.
    return leadershipInUse(player) <= limit ? kOk : kPlayerLevelTooLow;
}

// Cannot change the captain: he must be among the ids, and is brought to the front wherever the
// client put him. With captain 7, the ids 5, 7, 9 become 7, 5, 9. An empty list is refused, as he
// is not in it.
Result setTeam(Request& request) {
    Player& player = request.player;
    std::vector<ItemId> ids = request.in.u16List();
    auto captain = std::ranges::find(ids, player.team.front());
    if (captain == ids.end()) return kFailed;
    std::rotate(ids.begin(), captain, captain + 1);
    return replaceMembers(player, player.team, ids, kTeamSize);
}

// Unlike in setTeam, an empty list is not turned away for lacking a captain; it clears the bench.
Result setBench(Request& request) {
    return replaceMembers(request.player, request.player.bench, request.in.u16List(), kBenchSize);
}

Result savePlacement(Request& request) {
    Player& player = request.player;
    // Filled apart from the player and stored in the last step, so a refused request leaves the
    // old placement as it was.
    Placement placement{request.in.u32()};
    for (size_t place = 0; place < kTeamSize + kBenchSize; ++place) {
        const ItemId id = request.in.u16();
        // A 0 marks an empty place. It must still be read to reach the next id, but it is not
        // stored, so the heroes behind a gap move up.
        if (id == 0) continue;
        if (!player.heroes.contains(id) || holds(placement.team, id) || holds(placement.bench, id)) return kNoSuchHero;
        (place < kTeamSize ? placement.team : placement.bench).push_back(id);
    }
    const uint32_t formation = placement.formation;
    // The normal formation is usable without having been learned; it need not appear in
    // formationLevels.
    if (formation != rules().getNormalLineupResId() && !player.formationLevels.contains(formation)) return kLocked;
    player.placement = placement;
    return kOk;
}

// Takes a copy of ids, so the stored placement keeps heroes who are gone. They are left out here
// and zeros fill the end: for 4 places, 12, 30, 8 without hero 30 goes out as 12, 8, 0, 0.
void writePlaces(WireWriter& out, const Player& player, std::vector<ItemId> ids, size_t places) {
    std::erase_if(ids, [&](ItemId id) { return !player.heroes.contains(id); });
    ids.resize(places);
    for (ItemId id : ids) out.u32(id);
}

Result sendFormations(Request& request) {
    const Player& player = request.player;
    WireWriter& out = request.out;
    out.u32(player.placement.formation);
    writePlaces(out, player, player.placement.team, kTeamSize);
    writePlaces(out, player, player.placement.bench, kBenchSize);
    out.list(rules().row().lineupResId, [&](uint32_t id) {
        // A formation just learned has level 0, so the level alone could not tell it from one not
        // learned.
        out.u32(id).u32(player.formationLevels.contains(id)).u32(countIn(player.formationLevels, id));
    });
    return kOk;
}

// Gives null for an id outside the configured list, which both callers answer with kFailed.
const LineupRes* learnableFormation(uint32_t id) {
    return holds(rules().row().lineupResId, id) ? ResPool::getLineupResPool()->getRes(id) : nullptr;
}

// Takes the books and coins, and answers with what is left of both.
Result study(Request& request, uint32_t formation, uint32_t books, uint32_t coins) {
    Player& player = request.player;
    uint32_t& ownedBooks = counter(player, rules().getLineupBookType(formation));
    if (!take(ownedBooks, books)) return kTooFewBooks;
    if (Result refusal = payCoins(player, coins)) return refusal;
    countDeed(player, kTargetFormationStudy);
    request.out.u32(ownedBooks).u32(counter(player, kPropsCoin));
    return kOk;
}

Result learnFormation(Request& request) {
    const uint32_t id = request.in.u32();
    const LineupRes* formation = learnableFormation(id);
    // The order matters: an id that cannot be learned must not be entered. emplace leaves an
    // existing entry alone, so learning twice fails and keeps the level reached.
    if (!formation || !request.player.formationLevels.emplace(id, 0).second) return kFailed;
    return study(request, id, formation->getLearnConsumeBook(), formation->getLearnConsumeCoin());
}

Result upgradeFormation(Request& request) {
    const uint32_t id = request.in.u32();
    const LineupRes* formation = learnableFormation(id);
    uint32_t* level = entryIn(request.player.formationLevels, id);
    if (!formation || !level) return kFailed;

    // The old level is the index of the price: going from 0 to 1 costs books[0], from 1 to 2
    // books[1].
    const uint32_t from = (*level)++;
    const auto& books = formation->getUpgradeConsumeBook();
    if (*level >= kLineupLevelCount || from >= books.size()) return kFormationAtTopLevel;
    // Written before study adds the books and coins left, so the reply is level, books, coins.
    request.out.u32(*level);
    return study(request, id, books[from], entryAt(formation->getUpgradeConsumeCoin(), from));
}

constexpr Handler<Request> kHandlers[] = {
    {kCmdGetCaptain, sendCaptain},     {kCmdPostCaptain, setCaptain},         {kCmdMasterList, setTeam},
    {kCmdSlaveList, setBench},         {kCmdLineup, savePlacement},           {kCmdGetLineupInfo, sendFormations},
    {kCmdLineupLearn, learnFormation}, {kCmdLineupUpgrade, upgradeFormation},
};

}  // namespace

Handlers lineupCommands() {
    return kHandlers;
}

}  // namespace server
