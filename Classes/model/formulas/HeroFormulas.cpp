// The hero formulas that take the player's objects, on top of their plain forms in config/.
#include "config/ResPool.h"
#include "config/equip/EquResCfg.h"
#include "config/hero/HeroEvolveCfg.h"
#include "config/hero/HeroResCfg.h"
#include "model/item/Fragment.h"
#include "model/item/Hero.h"
#include "model/pool/EquPool.h"

// Unpacks heroes and fragments into the plain numbers that the overloads of the same name
// calculate with. The arithmetic stays in those overloads, so these forms only decide which
// properties count. The fight power does more: it first gathers the hero's base values and the
// power of each worn piece.
uint32_t HeroResCfg::getHeroUpgradeToLV(const Hero* hero, uint32_t addExp, uint32_t& restExp) const {
    return getHeroUpgradeToLV(hero->getLv(), hero->getLvCurExp(), addExp, restExp);
}

int HeroResCfg::getHeroAbsorbExp(const Hero* hero) const {
    return getHeroAbsorbExp(hero->getResId(), hero->getQuality(), hero->getExceedLv(), hero->getLv());
}

int HeroResCfg::getHeroAbsorbSoul(const Hero* hero) const {
    return getHeroAbsorbSoul(hero->getQuality(), hero->getExceedLv(), hero->getLv());
}

int HeroResCfg::getHeroSellCoin(const Hero* hero) const {
    return getHeroSellCoin(hero->getResId(), hero->getQuality(), hero->getExceedLv(), hero->getLv());
}

int HeroResCfg::getDecompFragCount(const Hero* hero) const {
    return getDecompFragCount(hero->getResId(), hero->getQuality(), hero->getExceedLv());
}

int HeroResCfg::getRefinSoulCount(const Fragment* frag) const {
    return getRefinSoulCount(frag->getResId(), frag->getQuality());
}

int HeroResCfg::getCompCoinCount(const Fragment* frag) const {
    return getCompCoinCount(frag->getCount());
}

// The offset shifts only the level used here, not the hero: at level 10 with an offset of 1, the
// value is worked out for level 11.
uint32_t HeroResCfg::MajorAttribute(const Hero* hero, uint32_t value, int lvOffset) const {
    return MajorAttribute(hero->getQuality(), hero->getExceedLv(), hero->getLv() + lvOffset, value);
}

// This attribute's formula takes no level, so the offset has no effect; the parameter keeps the
// call in the same shape as MajorAttribute.
uint32_t HeroResCfg::MinorAttribute(const Hero* hero, uint32_t value, int /*lvOffset*/) const {
    return MinorAttribute(hero->getQuality(), hero->getExceedLv(), value);
}

int HeroResCfg::getHeroFightPower(const Hero* hero) const {
    std::array<uint32_t, kHeroPropertyCount> baseValues{};
    for (size_t property = 0; property < baseValues.size(); ++property) {
        baseValues[property] = hero->getProBaseValue(static_cast<HeroProperty>(property));
    }

    // Starts at zero, so a slot that is empty or whose piece cannot be found adds no power.
    std::array<uint32_t, kEquipPosCount> equPowers{};
    const EquPool* owned = EquPool::getEquPool();
    // Without an equipment pool the loop does not run, and the result rests on the base values
    // alone.
    for (size_t slot = 0; owned && slot < equPowers.size(); ++slot) {
        const uint32_t equId = hero->getEquId(static_cast<EquipPos>(slot));
        // Id 0 means an empty slot and is not looked up.
        const Equipment* piece = equId == 0 ? nullptr : owned->getEquInfo(equId);
        if (piece) equPowers[slot] = ResPool::getEquResCfg()->getFightPower(piece);
    }
    return getHeroFightPower(baseValues, equPowers);
}

int HeroEvolveCfg::decomposeType(const Hero* hero, HeroQuality& quality, uint32_t& resId, uint32_t& count) const {
    return decomposeType(hero->getResId(), hero->getQuality(), quality, resId, count);
}
