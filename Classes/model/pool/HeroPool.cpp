/*
 * Holds the heroes that the player's id lists refer to, and finds them by item id or by resource
 * id; init replaces an existing pool with an empty one.
 */
#include "model/pool/HeroPool.h"

#include "model/item/Hero.h"
#include "stage/base/Log.h"

std::unique_ptr<HeroPool> HeroPool::sm_heroPool;

void HeroPool::init() {
    sm_heroPool = std::make_unique<HeroPool>();
}

void HeroPool::destroy() {
    sm_heroPool.reset();
}

HeroPool* HeroPool::getHeroPool() {
    return sm_heroPool.get();
}

int HeroPool::addHero(Hero* hero) {
    if (!hero) return 1;
    // The key is read once, so the hero's item id has to be set before this call.
    m_heroes.insert(hero->getItemId(), hero);
    return 0;
}

int HeroPool::deleteHero(uint32_t itemId) {
    m_heroes.erase(itemId);
    return 0;
}

Hero* HeroPool::getHeroInfo(uint32_t itemId) const {
    return m_heroes.at(itemId);
}

void HeroPool::getResItemList(uint32_t resId, std::vector<uint32_t>& itemIds) const {
    // Earlier contents of the caller's vector are dropped, not added to.
    itemIds.clear();
    for (const auto& [itemId, hero] : m_heroes) {
        if (hero->getResId() == resId) itemIds.push_back(itemId);
    }
}

void HeroPool::getResItemList(uint32_t resId, Hero::HeroQuality quality, std::vector<uint32_t>& itemIds) const {
    getResItemList(resId, itemIds);
    // The ids were just taken from m_heroes, so each lookup finds its hero.
    std::erase_if(itemIds, [&](uint32_t itemId) { return getHeroInfo(itemId)->getQuality() != quality; });
}

void HeroPool::printHeroPool() const {
    stage::log("[%s][%d], HeroPool Info", __func__, __LINE__);
    stage::log("count:%d", getHeroCount());
    for (const auto& [itemId, hero] : m_heroes) hero->printHeroInfo();
}
