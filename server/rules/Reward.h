// Hands the contents of drop records to a player, and remembers what he got for the reply.
#pragma once

#include "server/player/Player.h"
#include "server/wire/Result.h"

namespace server {

class Random;
struct Lottery;

class Reward {
public:
    // For a reply that describes every item; equipment gets a rolled aptitude and extras.
    Reward(Player& player, Random& random) : m_player(player), m_random(&random) {}
    // For a reply that carries only the new ids. The client builds the items itself, so these are exactly as it makes
    // them: plain equipment, and one gift bag or present whatever the drop's amount.
    explicit Reward(Player& player) : m_player(player) {}

    // Fails for an id that is no drop record, and when the player cannot hold any more.
    Result grant(uint32_t dropId, uint32_t times = 1);
    Result grantAll(const std::vector<uint32_t>& dropIds);
    Result draw(const Lottery& lottery);

    const Player& player() const { return m_player; }

    std::vector<ItemId> heroes;
    std::vector<ItemId> equipment;
    Fragments heroFragments;
    Fragments equipmentFragments;
    Counts props;

private:
    Result grantHeroes(const OwnedHero& hero, uint32_t count);
    Result grantEquipment(OwnedEquipment piece, uint32_t count);
    void grantHeroFragments(FragmentKey key, uint32_t count);
    void grantProps(uint32_t id, uint32_t amount, uint32_t times);

    Player& m_player;
    Random* m_random = nullptr;
};

}  // namespace server
