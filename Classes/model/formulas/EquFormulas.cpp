// The equipment formulas that take the player's pieces, on top of their plain forms in config/.
#include "config/equip/EquResCfg.h"
#include "model/item/Equipment.h"

uint32_t EquResCfg::getAbsorbExp(const Equipment* piece) const {
    return getAbsorbExp(piece->getResId(), piece->getQuality(), piece->getLv());
}

uint32_t EquResCfg::getGoldSell(const Equipment* piece) const {
    return getGoldSell(piece->getQuality(), piece->getLv());
}

uint32_t EquResCfg::getFightPower(const Equipment* piece) const {
    std::array<uint32_t, kHeroPropertyCount> extraValues{};
    for (size_t property = 0; property < extraValues.size(); ++property) {
        extraValues[property] = piece->getProValue(static_cast<HeroProperty>(property));
    }
    return getFightPower(extraValues, piece->getBaseProType(), piece->getBaseValue());
}
