// Every hero of the running game by item id: the player's own, and those that exist only on the device.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/item/Hero.h"
#include "stage/base/RefMap.h"

class HeroPool {
public:
    static void init();
    static void destroy();
    static HeroPool* getHeroPool();

    // Retains the hero, replacing one with the same item id. Returns 1 for null.
    int addHero(Hero* hero);
    int deleteHero(uint32_t itemId);
    Hero* getHeroInfo(uint32_t itemId) const;
    int getHeroCount() const { return static_cast<int>(m_heroes.size()); }

    void getResItemList(uint32_t resId, std::vector<uint32_t>& itemIds) const;
    void getResItemList(uint32_t resId, Hero::HeroQuality quality, std::vector<uint32_t>& itemIds) const;

    void printHeroPool() const;

private:
    static std::unique_ptr<HeroPool> sm_heroPool;

    stage::RefMap<uint32_t, Hero> m_heroes;
};
