#include "server/zone/World.h"

#include "server/store/PlayerCodec.h"
#include "server/store/Storage.h"
#include "stage/base/Clock.h"

namespace server {
namespace {

// What a record that parses may still get wrong, where the handlers rely on it: every list of the lineup names the
// player's own heroes, the captain leads it, and what a hero wears is the player's.
std::optional<std::string> lineupFault(const Player& player) {
    if (player.team.empty()) return "has no team";
    for (const auto* list : {&player.team, &player.bench}) {
        for (ItemId hero : *list) {
            if (!player.heroes.contains(hero))
                return "names hero " + std::to_string(hero) + " in its lineup, but not among its heroes";
        }
    }
    for (const auto& [id, hero] : player.heroes) {
        for (ItemId piece : hero.worn) {
            if (piece != 0 && !player.equipment.contains(piece))
                return "names equipment " + std::to_string(piece) + " on hero " + std::to_string(id) +
                       ", but not among its equipment";
        }
    }
    return std::nullopt;
}

// The handlers look up the players whom a record names as friends, applicants and senders of stamina.
std::optional<std::string> referenceFault(const Player& player, const std::map<UserId, Player>& players) {
    std::vector<UserId> named(player.friends.begin(), player.friends.end());
    for (const auto& [id, appliedAt] : player.applicants) named.push_back(id);
    for (const auto& [id, mail] : player.staminaMails) named.push_back(mail.sender);
    for (UserId other : named) {
        if (!players.contains(other)) return "names player " + std::to_string(other) + ", who is not stored";
    }
    return std::nullopt;
}

}  // namespace

// Notice ids start from the time, so that they stay unique for a client that outlives a restart.
World::World(Storage& storage, uint64_t seed)
    : m_storage(storage),
      m_random(seed),
      m_lastNoticeId(static_cast<uint32_t>(stage::Clock::nowSeconds() % INT32_MAX)) {}

std::optional<std::string> World::load() {
    std::vector<Storage::Row> rows;
    if (!m_storage.run("SELECT id, state FROM player", {}, &rows)) return "its players cannot be read";
    for (const Storage::Row& row : rows) {
        auto player = decodePlayer(row[1]);
        if (!player) return "the stored record of player " + row[0] + " is damaged";
        if (std::to_string(player->id) != row[0])
            return "the stored record of player " + row[0] + " is that of player " + std::to_string(player->id);
        if (auto fault = lineupFault(*player)) return "the stored record of player " + row[0] + " " + *fault;
        m_players.emplace(player->id, std::move(*player));
    }
    for (const auto& [id, player] : m_players) {
        if (auto fault = referenceFault(player, m_players))
            return "the stored record of player " + std::to_string(id) + " " + *fault;
    }
    return std::nullopt;
}

bool World::save(std::vector<Player> changed) {
    auto write = [this](const Player& player) {
        return m_storage.run("REPLACE INTO player(id, state) VALUES(?, ?)", {player.id, encodePlayer(player)});
    };
    if (!changed.empty() && !m_storage.transaction([&] { return std::ranges::all_of(changed, write); })) return false;
    for (Player& player : changed) m_players.insert_or_assign(player.id, std::move(player));
    return true;
}

}  // namespace server
