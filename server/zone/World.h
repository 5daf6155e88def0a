// Every player of the zone, kept in memory and written through to storage.
#pragma once

#include <optional>
#include <string>

#include "server/player/Player.h"
#include "server/rules/Random.h"

namespace server {

class Storage;

class World {
public:
    World(Storage& storage, uint64_t seed);

    // What keeps the stored players from being read, in a few words; nothing when they are all read.
    std::optional<std::string> load();
    // Stores all of them or none.
    bool save(std::vector<Player> changed);

    const std::map<UserId, Player>& players() const { return m_players; }
    Random& random() { return m_random; }
    uint32_t nextNoticeId() { return ++m_lastNoticeId; }

private:
    Storage& m_storage;
    std::map<UserId, Player> m_players;
    Random m_random;
    uint32_t m_lastNoticeId;
};

}  // namespace server
