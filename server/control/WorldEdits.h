// The console's commands that change players. Each reads the rest of its line, and gives the reason for its failure or
// an empty text.
#pragma once

#include "server/zone/Transaction.h"

namespace server {

class Accounts;
class Words;

class WorldEdits {
public:
    WorldEdits(Transaction& world, Accounts& accounts, Words& words)
        : m_world(world), m_accounts(accounts), m_words(words) {}

    std::string set();
    std::string give();
    std::string push();

private:
    // The player of the account that the next word names.
    Player* existingPlayer();
    // Creates him if need be, named after the account.
    Player* anyPlayer();
    std::string giveItem(Player& player, const std::string& what);
    std::string pushMail();

    Transaction& m_world;
    Accounts& m_accounts;
    Words& m_words;
};

}  // namespace server
