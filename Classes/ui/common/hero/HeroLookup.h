// Finds a hero together with its record.
#pragma once

#include <cstdint>

#include "config/ResPool.h"
#include "config/hero/HeroRes.h"
#include "model/item/Hero.h"
#include "model/pool/HeroPool.h"

namespace kit {

struct HeroWithRes {
    Hero* hero = nullptr;
    const HeroRes* res = nullptr;
};

// Both are null unless both exist.
inline HeroWithRes lookUpHero(uint32_t heroId) {
    Hero* hero = HeroPool::getHeroPool()->getHeroInfo(heroId);
    const HeroRes* res = hero ? ResPool::getHeroPool()->getRes(hero->getResId()) : nullptr;
    return res ? HeroWithRes{hero, res} : HeroWithRes{};
}

}  // namespace kit
