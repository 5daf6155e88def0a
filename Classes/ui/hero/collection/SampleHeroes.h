// The level-1 heroes that show what a list's fragments would make. They are in the hero pool, where the detail popup
// looks, for as long as the list lives.
#pragma once

#include <cstdint>
#include <vector>

#include "config/GameEnums.h"

class SampleHeroes {
public:
    SampleHeroes() = default;
    SampleHeroes(const SampleHeroes&) = delete;
    SampleHeroes& operator=(const SampleHeroes&) = delete;
    ~SampleHeroes();

    // The new hero's item id; 0 for an unknown kind, or when the ids are used up.
    uint32_t add(uint32_t resId, HeroQuality quality);

private:
    std::vector<uint32_t> m_sampleHeroList;
};
