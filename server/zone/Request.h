// What a command's handler works with. It reads its payload from `in`, changes the player, writes the reply's data to
// `out` and returns the result; after a refusal, or a payload that was too short, none of that has any effect.
#pragma once

#include <span>

#include "server/wire/Result.h"
#include "server/wire/WireReader.h"
#include "server/zone/Transaction.h"

namespace server {

class Accounts;

// What the zone knows of one connection.
struct Session {
    // 0 until a valid token has been shown.
    UserId user = 0;
    // The starting hero that an account without a player has picked.
    uint32_t chosenHero = 0;
    // When the client asked for the last list of its initial load; 0 again once it has been greeted.
    Time loadedAt = 0;
    // Who entered on it last, once he has left or shown a bad token since: the connection still counts as his.
    UserId leftBy = 0;
};

// A request that needs no player yet.
struct EntryRequest {
    WireReader& in;
    WireWriter& out;
    Transaction& world;
    Session& session;
    const Accounts& accounts;
};

struct Request : EntryRequest {
    Player& player;

    Time now() const { return world.now(); }
    Random& random() const { return world.random(); }
};

template <class RequestType>
struct Handler {
    Command code;
    Result (*handle)(RequestType& request);
};

using Handlers = std::span<const Handler<Request>>;

}  // namespace server
