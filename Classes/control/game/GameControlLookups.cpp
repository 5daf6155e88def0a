// Records and owned items by id.
#include "control/GameControl.h"

#include "config/ResPool.h"
#include "config/equip/EquRes.h"
#include "config/equip/SancRes.h"
#include "config/hero/HeroRes.h"
#include "config/skill/SkillRes.h"
#include "model/pool/EquPool.h"
#include "model/pool/HeroPool.h"

// Hands callers an object by id by forwarding to the pool that holds it. Owned heroes and
// equipment are looked up by their own id in HeroPool and EquPool, while config records are looked
// up by resource id in ResPool. Both kinds of id are plain uint32_t, so the compiler does not
// notice one passed for the other. Nothing is checked or cached here.
Hero* GameControl::getHero(uint32_t heroId) const {
    return HeroPool::getHeroPool()->getHeroInfo(heroId);
}

Equipment* GameControl::getEqu(uint32_t equId) const {
    return EquPool::getEquPool()->getEquInfo(equId);
}

const HeroRes* GameControl::getHeroRes(uint32_t resId) const {
    return ResPool::getHeroPool()->getRes(resId);
}

const EquRes* GameControl::getEquRes(uint32_t resId) const {
    return ResPool::getEquPool()->getRes(resId);
}

const SancRes* GameControl::getSancRes(uint32_t resId) const {
    return ResPool::getSancResPool()->getRes(resId);
}

const SkillRes* GameControl::getSkillRes(uint32_t resId) const {
    return ResPool::getSkillPool()->getRes(resId);
}

const HeroResCfg* GameControl::getHeroResCfg() const {
    return ResPool::getHeroResCfg();
}

const EquResCfg* GameControl::getEquResCfg() const {
    return ResPool::getEquResCfg();
}

const SancResCfg* GameControl::getSancResCfg() const {
    return ResPool::getSancResCfg();
}
