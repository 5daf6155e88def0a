/*
 * Computes the level formulas from constants alone; only the bench lookup reads the record.
 */
#include "config/player/PlayerResCfg.h"

#include "config/Formula.h"

using formula::floored;

// A slot above 2 gives 0.
uint32_t PlayerResCfg::getSlaveHeroLv(uint32_t slot) const {
    const std::array levels{m_row.slaveHero1Lv, m_row.slaveHero2Lv, m_row.slaveHero3Lv};
    return entryAt(levels, slot);
}

int PlayerResCfg::getPlayerUpgradeExp(uint32_t lv) {
    constexpr uint32_t kLastLinearLv = 30;
    if (lv <= kLastLinearLv) return floored<int>(10.0 * lv + 90);
    const double beyond = lv - kLastLinearLv;
    // Level 31 gives (1 + 465) / 10 = 46.6, cut to 46, so 460; level 30 still takes the linear
    // branch and gives 390. The early return also keeps the unsigned subtraction from wrapping.
    return floored<int>(std::floor((beyond * beyond * beyond + 15.0 * lv) / 10) * 10);
}

int PlayerResCfg::getPlayerLeaderShip(uint32_t lv) {
    return floored<int>(1.14 * lv + 29);
}

int PlayerResCfg::getPlayerHeroBag(uint32_t lv) {
    return floored<int>(lv + 49.0);
}

int PlayerResCfg::getPlayerEquBag(uint32_t lv) {
    return floored<int>(0.5 * lv + 19);
}

int PlayerResCfg::getPlayerFriendBag(uint32_t lv) {
    return floored<int>(0.5 * lv + 19.5);
}

int PlayerResCfg::getPlayerStamina(uint32_t lv) {
    return static_cast<int>(std::min(lv, 120u));
}
