/*
 * Creates preview heroes under ids of their own, records those ids and deletes the heroes from the
 * pool on destruction.
 */
#include "ui/hero/collection/SampleHeroes.h"

#include "control/game/Shortcuts.h"
#include "model/pool/HeroPool.h"

using namespace shortcuts;

SampleHeroes::~SampleHeroes() {
    // A list can outlive the game scene's model by a frame.
    HeroPool* pool = HeroPool::getHeroPool();
    if (!pool) return;
    for (const uint32_t heroId : m_sampleHeroList) pool->deleteHero(heroId);
}

uint32_t SampleHeroes::add(uint32_t resId, HeroQuality quality) {
    const auto heroId = static_cast<uint32_t>(player().getHeroIdCfg()->allocHeroId(HeroIdCfg::kHeroIdPreview));
    Hero* hero = heroId != 0 ? game().createHero(resId, quality, 1, heroId) : nullptr;
    // Leaves before the pool and the list are touched, so the destructor deletes just what was
    // added.
    if (!hero) return 0;
    HeroPool::getHeroPool()->addHero(hero);
    m_sampleHeroList.push_back(heroId);
    return heroId;
}
