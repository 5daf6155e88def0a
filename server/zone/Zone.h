// The game server: answers each request from the world, in a transaction of its own, and delivers the pushes.
#pragma once

#include <functional>

#include "server/net/Connection.h"
#include "server/store/RepeatedLines.h"
#include "server/zone/Request.h"

namespace server {

class Zone : public FrameService {
public:
    // The developer commands change a player at will, so only a server steered by a test answers them.
    Zone(World& world, const Accounts& accounts, bool answersDeveloperCommands);

    void onFrame(const ConnectionPtr& connection, const Frame& frame) override;
    void onClose(const ConnectionPtr& connection) override { m_sessions.erase(connection); }

    // Changes the world on the server's own account.
    Result act(const std::function<Result(Transaction&)>& action);
    // Greets the clients that have loaded, and gives the residents their turn.
    void tick();
    void summarizeRefusals() { m_refusals.summarize(); }
    // Closes the player's connections, once the token that they showed is no longer his, and forgets the strangers
    // offered to them: the client starts afresh, and lists none of those.
    void dismiss(UserId user);

private:
    Result dispatch(uint32_t code, EntryRequest& request) const;
    void deliver(const std::vector<Push>& pushes);

    World& m_world;
    const Accounts& m_accounts;
    std::map<uint32_t, Result (*)(Request&)> m_handlers;
    std::map<ConnectionPtr, Session> m_sessions;
    // Refused commands, each kind written once, with its repeats summed up once a second.
    RepeatedLines m_refusals{"commands refused"};
};

}  // namespace server
