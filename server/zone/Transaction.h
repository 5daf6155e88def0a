// One command's view of the world. Edits go to copies and pushes wait in a list, so a command that refuses half way
// simply drops its transaction, and nothing has happened.
#pragma once

#include "server/player/Player.h"
#include "server/wire/Commands.h"
#include "server/wire/Frame.h"

namespace server {

class Random;
class World;

struct Push {
    static constexpr UserId kEveryone = 0;

    UserId receiver = kEveryone;
    Frame frame;
};

class Transaction {
public:
    explicit Transaction(World& world);

    Time now() const { return m_now; }
    Random& random();

    // Both are null for an unknown id. What find() gave is stale after a later edit() of that player.
    const Player* find(UserId id) const;
    Player* edit(UserId id);
    Player& add(Player player);
    std::vector<const Player*> players() const;
    bool isNameTaken(const std::string& name) const;

    // Reaches only those who are connected; the others find the change in their next load.
    void push(UserId receiver, Command code, const WireWriter& body);
    // A line for the bulletin at the top of the hall.
    void announce(const std::string& text, UserId receiver = Push::kEveryone);

    // Saves the edits, and adds the pushes for the tasks and invitation rewards that they moved.
    bool commit();
    const std::vector<Push>& pushes() const { return m_pushes; }

private:
    void updateInviters();
    void pushMovedGoals(const Player& before, const Player& after);

    World& m_world;
    Time m_now;
    std::map<UserId, Player> m_edited;
    std::vector<Push> m_pushes;
};

}  // namespace server
