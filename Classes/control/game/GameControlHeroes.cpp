// What the squad and growth screens ask about the player's heroes.
#include "control/GameControl.h"

#include <algorithm>

#include "config/ResPool.h"
#include "config/equip/EquRes.h"
#include "config/equip/EquResCfg.h"
#include "config/hero/HeroEvolveCfg.h"
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "config/player/PlayerResCfg.h"
#include "control/game/Shortcuts.h"
#include "model/Lists.h"
#include "model/battle/LineupStatus.h"
#include "model/item/ItemCompletion.h"
#include "model/pool/HeroPool.h"

using namespace shortcuts;
using IdList = GameControl::IdList;

namespace {

// In the order of the player's list.
template <class Predicate>
IdList ownHeroesWhere(Predicate isWanted) {
    // Ids for which the pool holds no hero are skipped, so the predicate always gets a real one
    // and the result may be shorter than the player's list.
    IdList ids;
    for (int i = 0; i < player().getAllHeroCount(); ++i) {
        const uint32_t id = player().getAllHeroId(i);
        const Hero* hero = HeroPool::getHeroPool()->getHeroInfo(id);
        if (hero && isWanted(*hero)) ids.push_back(id);
    }
    return ids;
}

// Ids without a hero add nothing, so empty slots given as 0 or cards already gone do not spoil a
// team's total.
template <class Value>
int sumOver(const IdList& heroIds, Value valueOf) {
    int sum = 0;
    for (const uint32_t id : heroIds) {
        if (const Hero* hero = HeroPool::getHeroPool()->getHeroInfo(id)) sum += valueOf(*hero);
    }
    return sum;
}

// A hero is kept when the player has protected it or when it stands in the squad or on the bench.
// The two lists below split the held heroes by this test, so each hero is in exactly one of them.
bool isKept(const Hero& hero) {
    return hero.isProtected() || lists::contains(player().getMasterHeroList(), hero.getItemId()) ||
           lists::contains(player().getSlaveHeroList(), hero.getItemId());
}

bool hasEvolutionLeft(const Hero& hero) {
    const HeroRes* kind = ResPool::getHeroPool()->getRes(hero.getResId());
    if (!kind || kind->getHeroEvolveType() == HeroRes::kNotEvolvable || !hero.getEvolveStep()) return false;
    // Below purple there is still a quality to climb. From purple on only the exceed level counts:
    // at 2 of 3 the hero has evolution left, at 3 of 3 it has not.
    return hero.getQuality() < kQualityPurple ||
           hero.getExceedLv() < ResPool::getHeroResCfg()->getMaxExceedLv(hero.getQuality());
}

// A piece on another hero is not taken away from it. What this hero wears already stays in the
// choice, or the best outfit could come out worse than the present one.
bool canWear(const Hero& hero, const Equipment& piece, const EquRes& kind) {
    const uint32_t wearer = player().getEquHeroId(piece.getItemId());
    return (wearer == 0 || wearer == hero.getItemId()) &&
           ResPool::getEquResCfg()->isWearableAt(kind, piece.getQuality(), hero.getLv());
}

// Quality decides, and level only between equals: quality 3 at level 1 beats quality 2 at level
// 40. A full tie does not outrank, so the piece found first stays.
bool outranks(const Equipment& piece, const Equipment* other) {
    return !other || std::pair(piece.getQuality(), piece.getLv()) > std::pair(other->getQuality(), other->getLv());
}

}  // namespace

int GameControl::oneKeyEquipment(uint32_t heroId, IdList& best) const {
    // Filled before the hero is looked up, so the caller gets one 0 for each slot even when the
    // result is 1.
    best.assign(kEquipPosCount, 0);
    const Hero* hero = getHero(heroId);
    if (!hero) return 1;

    for (int i = 0; i < player().getEquCount(); ++i) {
        const Equipment* piece = getEqu(player().getEquId(i));
        const EquRes* kind = piece ? getEquRes(piece->getResId()) : nullptr;
        if (!kind || kind->getType() >= best.size() || !canWear(*hero, *piece, *kind)) continue;
        // A reference into the list, so the assignment below fills the slot. While it is still 0,
        // getEqu has to find no piece for it, which lets the first candidate win.
        uint32_t& chosen = best[kind->getType()];
        if (outranks(*piece, getEqu(chosen))) chosen = piece->getItemId();
    }
    return 0;
}

// Only builds the new outfit and sends nothing. Taking 12 out of 11, 12, 0 gives 11, 0, 0. If the
// hero does not wear the piece, the list equals the worn outfit, and equUpdate would then send
// nothing.
int GameControl::unloadEqu(uint32_t heroId, uint32_t equId, IdList& slots) const {
    slots.clear();
    const Hero* hero = getHero(heroId);
    if (!hero) return 1;
    for (const uint32_t worn : hero->getEquIds()) slots.push_back(worn == equId ? 0 : worn);
    return 0;
}

int GameControl::getTeamLead(const IdList& heroIds) const {
    return sumOver(heroIds, [this](const Hero& hero) {
        return getHeroResCfg()->getQualityExceedLead(hero.getQuality(), hero.getExceedLv());
    });
}

int GameControl::getTeamFightPower(const IdList& heroIds) const {
    return sumOver(heroIds, [this](const Hero& hero) { return getHeroResCfg()->getHeroFightPower(&hero); });
}

// Counts the bench slots whose required level has been reached. With levels 1, 5 and 10, a player
// at level 7 has two. Every slot is tested, so the levels need not ascend.
uint32_t GameControl::getMaxSlaveCount(uint32_t playerLv) const {
    uint32_t count = 0;
    for (uint32_t slot = 0; slot < LineupStatus::kBenchSlots; ++slot) {
        if (ResPool::getPlayerResCfg()->getSlaveHeroLv(slot) <= playerLv) ++count;
    }
    return count;
}

void GameControl::getHeroListByQuality(HeroQuality quality, IdList& out) const {
    out = ownHeroesWhere([quality](const Hero& hero) { return hero.getQuality() == quality; });
}

void GameControl::getHeroListByResId(uint32_t resId, IdList& out) const {
    out = ownHeroesWhere([resId](const Hero& hero) { return hero.getResId() == resId; });
}

void GameControl::getProtectHeroList(IdList& out) const {
    out = ownHeroesWhere(isKept);
    // Sorted by id, while the other lists keep the order of the player's list.
    std::ranges::sort(out);
}

void GameControl::getUnProtectHeroList(IdList& out) const {
    out = ownHeroesWhere([](const Hero& hero) { return !isKept(hero); });
}

// Collects the cards that may be spent on the next evolution: those of the kind the step asks for,
// and the universal ones beside them. Both lists are cleared first, so a result of 1 leaves them
// empty.
int GameControl::getEvolveHeroMaterial(uint32_t heroId, IdList& same, IdList& universal) const {
    same.clear();
    universal.clear();
    const Hero* hero = getHero(heroId);
    const HeroEvolveCfg* step = hero ? hero->getEvolveStep() : nullptr;
    HeroQuality quality{};
    uint32_t wantedKind = 0;
    uint32_t count = 0;
    // decomposeType gives 0 on success and fills the quality, kind and count. The quality applies
    // to both lists; the count is not passed on, so the caller gets all fitting cards and not just
    // as many as are needed.
    if (!step || step->decomposeType(hero, quality, wantedKind, count) != 0) return 1;

    // A protected card cannot be consumed, so offering it would only end in a refused evolution.
    const auto sparesOf = [&](uint32_t resId) {
        return ownHeroesWhere([&](const Hero& card) {
            // The hero that evolves cannot be its own material, and only cards in the reserve
            // qualify, which leaves the line-up intact.
            return &card != hero && card.getResId() == resId && card.getQuality() == quality && !card.isProtected() &&
                   player().getHeroLineType(card.getItemId()) == GMPlayer::kLineReserve;
        });
    };
    same = sparesOf(wantedKind);
    const uint32_t universalKind = getHeroResCfg()->getUniversalResId();
    // If the step asks for the universal kind itself, those cards are already in the first list,
    // and filling the second would offer each of them twice.
    if (universalKind != wantedKind) universal = sparesOf(universalKind);
    return 0;
}

void GameControl::getHeroEvoluList(IdList& out) const {
    out = ownHeroesWhere(hasEvolutionLeft);
    // Heroes at their level cap come first, and both groups keep their order: of 1, 2, 3, 4 with 2
    // and 4 at the cap, the result is 2, 4, 1, 3.
    std::ranges::stable_partition(out, [this](uint32_t id) {
        const Hero& hero = *getHero(id);
        return hero.getLv() >= hero.getLevelCap();
    });
}

// Builds a hero from the given values without adding it to the player's list. Null comes back when
// completeHero fails, so callers have to test for it. The new object is autoreleased from the
// start, which is why the failing path needs no delete.
Hero* GameControl::createHero(uint32_t resId, HeroQuality quality, uint32_t lv, uint32_t itemId) const {
    Hero* hero = stage::autoreleased(new Hero);
    hero->setResId(resId);
    hero->setItemId(itemId);
    hero->setQuality(quality);
    hero->setLv(lv);
    auto weapon = std::make_unique<Sanctity>();
    weapon->setPeriod(kPeriodEquip);
    weapon->setLv(1);
    hero->setSanctity(std::move(weapon));
    return completeHero(*hero, {}, __func__) ? hero : nullptr;
}
