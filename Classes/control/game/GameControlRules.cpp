// Whether the player can afford a step of growth, judged as the server will judge it.
#include "control/GameControl.h"

#include <algorithm>

#include "config/ResPool.h"
#include "config/equip/SancResCfg.h"
#include "config/hero/HeroEvolveCfg.h"
#include "config/skill/SkillResCfg.h"
#include "control/game/Shortcuts.h"

using namespace shortcuts;

namespace {

// Judges whether a step of growth can be taken, reading the hero or weapon, the configured prices
// and what the player holds, and spending nothing. The isEnable methods return at the first
// condition that fails, so a player short of two things hears only of the one tested first, and
// kErrNone means that the step can be taken. getSancUpgradeMaxLv instead counts how many weapon
// levels the coins buy, at most this many in one go.
constexpr uint32_t kMaxSancLevelsAtOnce = 10;
// The consumption type of a step that cannot be taken.
constexpr uint32_t kConsumeImpossible = 1;

}  // namespace

int GameControl::isEnableHeroEvolve(uint32_t heroId) const {
    const Hero* hero = getHero(heroId);
    if (!hero) return kErrNoHero;
    const HeroEvolveCfg* step = hero->getEvolveStep();
    if (!step) return kErrFailed;
    if (hero->getLv() < step->getMaxLv()) return kErrHeroLevelLow;
    if (step->getType() == kConsumeImpossible) return kErrWrongCardKind;
    if (player().getCoinSum() < step->getCoin()) return kErrGoldShort;
    if (player().getSoul() < step->getSoul()) return kErrSoulShort;

    IdList same;
    IdList universal;
    if (getEvolveHeroMaterial(heroId, same, universal) != 0) return kErrNone;
    // Heroes of both lists count alike: for a step that needs 3, two of the same and one universal
    // are enough, and two alone are not.
    return same.size() + universal.size() < step->getCount() ? kErrHeroesShort : kErrNone;
}

int GameControl::isEnableSkillUpgrade(uint32_t heroId, uint32_t skill) const {
    const Hero* hero = getHero(heroId);
    if (!hero) return kErrNoHero;
    const Skill* learnt = hero->getSkill(static_cast<SkillRef>(skill));
    if (!learnt || !learnt->isLearn()) return kErrLocked;

    const SkillResCfg& rules = *ResPool::getSkillResCfg();
    const SkillLevel level = learnt->getLevel();
    // Scrolls and price both go by the level the skill has now, not the one it will reach.
    if (player().getScroll(level) < rules.getUpgradeScroll(level)) return kErrScrollShort;
    return player().getCoinSum() < rules.getUpgradeCoin(level) ? kErrGoldShort : kErrNone;
}

int GameControl::isEnableSancEvolve(const Sanctity* weapon) const {
    if (!weapon) return kErrNoSanctity;
    const SancResCfg& rules = *getSancResCfg();
    const SancPeriod period = weapon->getPeriod();
    if (weapon->getLv() < rules.getMaxLv(period)) return kErrSancNotMaxLevel;
    if (player().getEvolveStone() < rules.getEvolveStone(period)) return kErrEvolveStoneShort;
    return player().getCoinSum() < rules.getEvolveCoin(period) ? kErrGoldShort : kErrNone;
}

int GameControl::isEnableSancUpgrade(uint32_t heroId, uint32_t levels) const {
    const Hero* hero = getHero(heroId);
    if (!hero) return kErrNoHero;
    const Sanctity* weapon = hero->getSanctity();
    if (!weapon) return kErrNoSanctity;

    const SancResCfg& rules = *getSancResCfg();
    const uint32_t lv = weapon->getLv();
    if (lv >= player().getPlayerLv()) return kErrSancAtPlayerLevel;
    // Adding in 64 bits keeps a huge request from wrapping round to a small level. At level 30
    // with a maximum of 40, 10 levels pass and 11 are refused; 0 levels get the same code.
    if (levels == 0 || uint64_t{lv} + levels > rules.getMaxLv(weapon->getPeriod())) return kErrSancMaxLevel;

    uint64_t cost = 0;
    // Each level is priced by the level it starts from, so two levels from 10 cost the prices of
    // 10 and 11.
    for (uint32_t i = 0; i < levels; ++i) cost += rules.getUpgradeGold(lv + i);
    return player().getCoinSum() < cost ? kErrGoldShort : kErrNone;
}

// Both results are cleared first, so they are 0 whenever 1 is returned. A return of 0 means only
// that the weapon is below its cap: levels is still 0 if the first price is too high.
int GameControl::getSancUpgradeMaxLv(const Sanctity* weapon, uint32_t& levels, uint32_t& gold) const {
    levels = 0;
    gold = 0;
    if (!weapon) return 1;
    const SancResCfg& rules = *getSancResCfg();
    const uint32_t cap = std::min<uint32_t>(rules.getMaxLv(weapon->getPeriod()), player().getPlayerLv());
    if (weapon->getLv() >= cap) return 1;

    for (uint32_t lv = weapon->getLv(); lv < cap && levels < kMaxSancLevelsAtOnce; ++lv) {
        const uint32_t price = rules.getUpgradeGold(lv);
        // gold never exceeds the coins, so the subtraction cannot wrap. With 250 coins and a price
        // of 100 a level, the third level finds 50 left and the loop ends with 2 levels for 200.
        if (price > player().getCoinSum() - gold) break;
        gold += price;
        ++levels;
    }
    return 0;
}
