/*
 * Lets a command read and change players while the world stays as it was until commit(). edit()
 * and add() put copies into m_edited, and find() looks there first, so a command sees its own
 * changes. commit() brings the inviters up to date, compares the copies with the stored players,
 * queues pushes for goals that moved and hands the changed players to World::save().
 */
#include "server/zone/Transaction.h"

#include "server/rules/Missions.h"
#include "server/rules/Progress.h"
#include "server/wire/Result.h"
#include "server/zone/Records.h"
#include "server/zone/World.h"
#include "stage/base/Clock.h"

namespace server {
namespace {

// The client marks a claimed goal itself.
std::vector<Goal> movedGoals(const std::vector<Goal>& before, std::vector<Goal> after) {
    std::erase_if(after, [&](const Goal& goal) { return goal.status == Goal::kClaimed || holds(before, goal); });
    return after;
}

}  // namespace

Transaction::Transaction(World& world) : m_world(world), m_now(stage::Clock::nowSeconds()) {}

Random& Transaction::random() {
    return m_world.random();
}

const Player* Transaction::find(UserId id) const {
    const Player* edited = entryIn(m_edited, id);
    return edited ? edited : entryIn(m_world.players(), id);
}

Player* Transaction::edit(UserId id) {
    // A repeated edit() gives the same copy, so earlier changes are kept and catchUp() is not run
    // on it again.
    if (Player* edited = entryIn(m_edited, id)) return edited;
    const Player* stored = entryIn(m_world.players(), id);
    if (!stored) return nullptr;
    Player& copy = add(*stored);
    catchUp(copy, m_now);
    return &copy;
}

Player& Transaction::add(Player player) {
    const UserId id = player.id;
    return m_edited[id] = std::move(player);
}

std::vector<const Player*> Transaction::players() const {
    std::vector<const Player*> players;
    // Goes by the stored players: one that was only added in this transaction is not listed.
    for (const auto& [id, stored] : m_world.players()) players.push_back(find(id));
    return players;
}

bool Transaction::isNameTaken(const std::string& name) const {
    return std::ranges::any_of(players(), [&](const Player* player) { return player->name == name; });
}

void Transaction::push(UserId receiver, Command code, const WireWriter& body) {
    m_pushes.push_back({receiver, {code, body.bytes()}});
}

void Transaction::announce(const std::string& text, UserId receiver) {
    push(receiver, kCmdNotifyPlayerNotice, WireWriter().u32(1).u32(m_world.nextNoticeId()).string(text));
}

bool Transaction::commit() {
    // Must come before the comparison, so that an inviter changed here is saved too and gets
    // pushes for his invitation goals.
    updateInviters();
    std::vector<Player> changed;
    for (auto& [id, player] : m_edited) {
        const Player* stored = entryIn(m_world.players(), id);
        if (stored && *stored == player) continue;
        // The goals have to be compared before the move below takes the player's contents. A new
        // player has no earlier state to compare with.
        if (stored) pushMovedGoals(*stored, player);
        changed.push_back(std::move(player));
    }
    m_edited.clear();
    return m_world.save(std::move(changed));
}

void Transaction::updateInviters() {
    for (const auto& [id, player] : m_edited) {
        const Player* inviter = find(player.inviter);
        // edit() may insert the inviter into m_edited during this loop, which std::map allows
        // without invalidating the iterators. The test comes first, so an inviter whose entry is
        // already right is not copied.
        if (inviter && countIn(inviter->invitees, id) != player.level) edit(inviter->id)->invitees[id] = player.level;
    }
}

void Transaction::pushMovedGoals(const Player& before, const Player& after) {
    for (const Goal& goal : movedGoals(missionGoals(before), missionGoals(after))) {
        WireWriter body;
        writeGoal(body.u32(kOk), goal);
        push(after.id, kCmdNotifyMissionUpdate, body);
    }
    for (const Goal& goal : movedGoals(inviteGoals(before), inviteGoals(after))) {
        WireWriter body;
        writeGoal(body, goal);
        push(after.id, kCmdNotifyFriendAward, body);
    }
}

}  // namespace server
