/*
 * Owns the evolution steps and finds them by a linear search, in which the first match wins.
 */
#include "config/hero/HeroEvolvePool.h"

#include "config/ResPool.h"
#include "config/hero/HeroResCfg.h"

HeroEvolvePool::HeroEvolvePool(std::vector<std::unique_ptr<HeroEvolveCfg>> steps) : m_steps(std::move(steps)) {
    // Walks m_steps, because steps has been moved from.
    for (const auto& step : m_steps) enlist(*step);
}

HeroEvolveCfg* HeroEvolvePool::getRes(uint32_t quality, uint32_t exceedLv) const {
    for (const auto& step : m_steps) {
        if (step->getQuality() == quality && step->getExceedLv() == exceedLv) return step.get();
    }
    return nullptr;
}

HeroEvolveCfg* HeroEvolvePool::getNextLvRes(uint32_t quality, uint32_t exceedLv) const {
    // With a highest exceed level of 3, (1, 2) leads to (1, 3), and (1, 3) leads to (2, 0).
    const bool lastOfQuality = exceedLv == ResPool::getHeroResCfg()->getMaxExceedLv(quality);
    return lastOfQuality ? getRes(quality + 1, 0) : getRes(quality, exceedLv + 1);
}
