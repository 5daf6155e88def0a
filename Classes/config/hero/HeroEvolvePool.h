// The evolution steps, found by quality and exceed level.
#pragma once

#include <memory>

#include "config/hero/HeroEvolveCfg.h"
#include "config/pool/BasePool.h"

class HeroEvolvePool : public BasePool {
public:
    explicit HeroEvolvePool(std::vector<std::unique_ptr<HeroEvolveCfg>> steps);

    // Null when there is no such step.
    HeroEvolveCfg* getRes(uint32_t quality, uint32_t exceedLv) const;
    HeroEvolveCfg* getNextLvRes(uint32_t quality, uint32_t exceedLv) const;

private:
    std::vector<std::unique_ptr<HeroEvolveCfg>> m_steps;
};
