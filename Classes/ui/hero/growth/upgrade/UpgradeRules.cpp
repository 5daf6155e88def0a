/*
 * Works out what a hero gains by swallowing others and picks which heroes may be swallowed. A
 * preview sums the materials' worth, clips it to what the hero can still take below his level cap,
 * and derives levels, coins and percentages from the clipped figure. Both pickers start from one
 * list of free heroes, which has already dropped those without a record, and then filter and order
 * it their own way. Nothing is stored between calls.
 */
#include "ui/hero/growth/upgrade/UpgradeRules.h"

#include <algorithm>
#include <ranges>

#include "config/hero/HeroResCfg.h"
#include "control/GameControl.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/hero/growth/GrowthParts.h"

namespace growth {
namespace {

using IdList = GameControl::IdList;

uint32_t getExpOfLevel(uint32_t level) {
    return static_cast<uint32_t>(ResPool::getHeroResCfg()->getHeroUpgradeExp(static_cast<int>(level)));
}

// A level that needs no experience yields 0 instead of a division by zero. The 100.0 makes the
// product a double, so a large exp cannot overflow: 50 of 200 gives 25.
float getPercentOfLevel(uint32_t exp, uint32_t level) {
    const uint32_t whole = getExpOfLevel(level);
    return whole == 0 ? 0 : static_cast<float>(100.0 * exp / whole);
}

// Stops at zero because the operands are unsigned: 30 less 50 would wrap to a huge number.
uint32_t getRemainder(uint32_t whole, uint32_t part) {
    return whole > part ? whole - part : 0;
}

// Neither protected nor in the squad, in the order of the player's list.
IdList listFreeHeroesBesides(uint32_t heroId) {
    IdList ids;
    GameControl::getControl()->getUnProtectHeroList(ids);
    // The list is of heroes that he owns; one whose record is missing cannot be weighed.
    std::erase_if(ids, [heroId](uint32_t id) { return id == heroId || !kit::lookUpHero(id).res; });
    return ids;
}

}  // namespace

UpgradePreview previewUpgrade(const Hero& hero, const IdList& materials) {
    const HeroResCfg& rules = *ResPool::getHeroResCfg();
    const uint32_t level = hero.getLv();
    const uint32_t exp = hero.getLvCurExp();
    const uint32_t cap = hero.getLevelCap();

    UpgradePreview preview;
    preview.absorbExp = sumAbsorbExp(materials);
    // Both are set here so that a hero at his cap shows no progress when the next line returns.
    preview.percentBefore = preview.percentAfter = getPercentOfLevel(exp, level);
    // Beyond this point level is below cap, so the subtraction cap - level cannot wrap.
    if (level >= cap) return preview;

    preview.expToNextLevel = getRemainder(getExpOfLevel(level), exp);
    preview.expToCap = getRemainder(static_cast<uint32_t>(rules.getHeroUpgradeToExp(level, cap)), exp);
    // With 1000 absorbed and 380 left to the cap, levels and coins are reckoned from 380; the
    // surplus costs nothing.
    const uint32_t gained = std::min(preview.absorbExp, preview.expToCap);
    uint32_t rest = 0;
    preview.levels = std::min(rules.getHeroUpgradeToLV(&hero, gained, rest), cap - level);
    // The rest is measured against the level reached, not the level he started from.
    preview.percentAfter = getPercentOfLevel(rest, level + preview.levels);
    preview.coins = static_cast<uint32_t>(rules.getHeroUpgradeCoin(static_cast<int>(gained)));
    return preview;
}

uint32_t sumAbsorbExp(const IdList& materials) {
    uint32_t sum = 0;
    for (uint32_t id : materials) {
        // An id without a hero adds nothing; an id given twice counts twice.
        const Hero* material = kit::lookUpHero(id).hero;
        if (material) sum += static_cast<uint32_t>(ResPool::getHeroResCfg()->getHeroAbsorbExp(material));
    }
    return sum;
}

bool isExpCard(const Hero& hero) {
    return std::ranges::count(HeroResCfg::getExpHeroResId(), hero.getResId()) > 0;
}

IdList pickFodder(uint32_t heroId, size_t limit) {
    IdList ids = listFreeHeroesBesides(heroId);
    std::erase_if(ids, [](uint32_t id) {
        const auto [hero, res] = kit::lookUpHero(id);
        return hero->getQuality() > kQualityGreen || hero->getAtkType() != kAtkWild ||
               res->getHeroType() == HeroRes::kHeroMaterial;
    });
    // Sorting must come before the cut for the lowest ids to stay: 9, 4, 7 with a limit of 2 gives
    // 4, 7.
    std::ranges::sort(ids);
    ids.resize(std::min(ids.size(), limit));
    return ids;
}

IdList listSwallowable(uint32_t heroId) {
    const IdList free = listFreeHeroesBesides(heroId);
    IdList listed;
    // The configured order of the card kinds decides the order of the groups. With 1, 2, 3, 4 free
    // and 2 and 4 cards of one kind, the result is 4, 2, 3, 1.
    for (uint32_t kind : HeroResCfg::getExpHeroResId()) {
        for (uint32_t id : std::views::reverse(free)) {
            if (kit::lookUpHero(id).hero->getResId() == kind) listed.push_back(id);
        }
    }
    for (uint32_t id : std::views::reverse(free)) {
        const auto [hero, res] = kit::lookUpHero(id);
        // Cards are left out here since the first pass has listed them, whatever their quality.
        if (hero->getQuality() != kQualityPurple && res->getHeroType() != HeroRes::kHeroMaterial && !isExpCard(*hero)) {
            listed.push_back(id);
        }
    }
    return listed;
}

}  // namespace growth
