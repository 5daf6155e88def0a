/*
 * Answers questions about the game's rules by looking up rows in the pools of ResPool, which
 * loadConfiguration has to fill first. Single rows come back by reference, with a shared blank in
 * place of a missing one, while monsters, heroes and lotteries are gathered into fresh vectors.
 * The starting heroes are found by following ids from a section through its troops and monsters to
 * their drops, and loading counts as successful only if that search succeeds.
 */
#include "server/rules/Configuration.h"

#include "config/database/ResManage.h"
#include "config/drop/ConsumeRes.h"
#include "config/drop/DropHeroRes.h"
#include "config/drop/DropListRes.h"
#include "config/drop/GifBagRes.h"
#include "config/hero/HeroEvolvePool.h"
#include "config/hero/HeroResCfg.h"
#include "config/pool/ResIdCfgPool.h"
#include "config/story/SectionRes.h"
#include "config/story/StoryResCfg.h"
#include "config/story/TroopRes.h"
#include "server/player/Player.h"
#include "server/resource/ConfigurationFile.h"

namespace server {
namespace {

constexpr size_t kStartingHeroCount = 3;

// The rows of the drop lists, in table order: the summons, the wheel, then one for each gift bag.
constexpr size_t kWheelList = kSummonKindCount;
// With three kinds of summon the wheel is list 3 and the gift bags begin at list 4.
constexpr size_t kFirstGiftBagList = kWheelList + 1;

template <class Record>
const Record& orBlank(const Record* record) {
    // Each record type has one blank, built on first need and kept for good, so callers may hold
    // on to the reference.
    if (record) return *record;
    static const Record blank{typename Record::Row{}};
    return blank;
}

Lottery lotteryAt(size_t index) {
    auto* pool = ResPool::getDropListResPool();
    const DropListRes& list = orBlank(pool->getRes(entryAt(pool->getKey(), index)));
    Lottery lottery{list.getDropItemList(), list.getPerItemWeightList()};
    // Keeps the weights as long as the drops, since filtered() reads both with one index. Three
    // drops with weights {5, 2} get {5, 2, 0}.
    lottery.weights.resize(lottery.drops.size());
    return lottery;
}

void addFighters(const std::vector<uint32_t>& drops, std::vector<const HeroRes*>& fighters) {
    for (uint32_t id : drops) {
        const DropHeroRes* drop = ResPool::getDropHeroResPool()->getRes(id);
        const HeroRes* hero = drop ? ResPool::getHeroPool()->getRes(drop->getHeroResId()) : nullptr;
        bool fights = hero && hero->getHeroType() == HeroRes::kHeroFighter && hero->getHurtType() != kAtkWild;
        // The check for repeats makes the size of the list a count of distinct heroes, and lets
        // playableHeroes() append to the starting heroes without doubling one.
        if (fights && hero->getResId() != universalKind() && !holds(fighters, hero)) fighters.push_back(hero);
    }
}

}  // namespace

bool loadConfiguration(const std::string& path) {
    const QuietLog quiet;
    ResManage::init(readOnlyUri(path));
    // The search for the starting heroes reads the pools, so it must come after their init().
    return ResPool::init() && startingHeroes().size() == kStartingHeroCount;
}

const HeroRes& heroKind(uint32_t id) {
    return orBlank(ResPool::getHeroPool()->getRes(id));
}

const EquRes& equipmentKind(uint32_t id) {
    return orBlank(ResPool::getEquPool()->getRes(id));
}

const HeroEvolveCfg& evolutionStep(uint32_t quality, uint32_t exceed) {
    return orBlank(ResPool::getHeroEvolvePool()->getRes(quality, exceed));
}

const PlayerLevelRes& levelRow(uint32_t level) {
    auto* pool = ResPool::getPlayerLevelResPool();
    // The rows nearly always stand in level order.
    const PlayerLevelRes* row = pool->getRes(entryAt(pool->getKey(), level - 1));
    // Level 5 is tried at position 4, but the row counts only if it names level 5 itself.
    // Otherwise the whole table is searched.
    if (row && row->getLevel() == level) return *row;
    for (const PlayerLevelRes* other : pool->getAll()) {
        if (other->getLevel() == level) return *other;
    }
    return orBlank<PlayerLevelRes>(nullptr);
}

uint32_t topLevel() {
    uint32_t top = 1;
    for (const PlayerLevelRes* row : ResPool::getPlayerLevelResPool()->getAll()) top = std::max(top, row->getLevel());
    return top;
}

ResItemType tableOf(uint32_t id) {
    return ResPool::getResIdCfgPool()->getResType(id);
}

uint32_t propsId(uint32_t type) {
    auto* pool = ResPool::getConsumeResPool();
    // Of two with one type the client files the later under it.
    for (auto id = pool->getKey().rbegin(); id != pool->getKey().rend(); ++id) {
        if (pool->getRes(*id)->getConsumeType() == type) return *id;
    }
    return 0;
}

uint32_t universalKind() {
    return ResPool::getHeroResCfg()->getUniversalResId();
}

std::vector<const MonsterRes*> monstersOf(uint32_t sectionId) {
    // Repeats are kept: a monster that two troops list stands here twice.
    std::vector<const MonsterRes*> monsters;
    for (uint32_t troopId : orBlank(ResPool::getSectionResPool()->getRes(sectionId)).getTroopId()) {
        for (uint32_t monsterId : orBlank(ResPool::getTroopResPool()->getRes(troopId)).getMonsterList()) {
            if (const MonsterRes* monster = ResPool::getMonsterResPool()->getRes(monsterId))
                monsters.push_back(monster);
        }
    }
    return monsters;
}

std::vector<const HeroRes*> startingHeroes() {
    for (const MonsterRes* monster : monstersOf(ResPool::getStoryResCfg()->getGuideDropSectionId())) {
        std::vector<const HeroRes*> heroes;
        addFighters(monster->getDropItemList(), heroes);
        // One monster alone must drop exactly three distinct fighters. Two from one monster and
        // one from the next do not add up.
        if (heroes.size() == kStartingHeroCount) return heroes;
    }
    return {};
}

std::vector<const HeroRes*> playableHeroes() {
    std::vector<const HeroRes*> heroes = startingHeroes();
    addFighters(summonLottery(kSummonRare).drops, heroes);
    return heroes;
}

Lottery Lottery::filtered(const std::function<bool(uint32_t drop)>& keep) const {
    Lottery kept;
    for (size_t i = 0; i < drops.size(); ++i) {
        if (!keep(drops[i])) continue;
        // Weights are carried over as they are, so the remaining drops keep their proportions:
        // {50, 30, 20} without the second becomes {50, 20}.
        kept.drops.push_back(drops[i]);
        kept.weights.push_back(weights[i]);
    }
    return kept;
}

Lottery summonLottery(SummonKind kind) {
    return lotteryAt(kind);
}

Lottery wheelLottery() {
    return lotteryAt(kWheelList);
}

Lottery giftBagLottery(uint32_t giftBagId) {
    const auto& bags = ResPool::getGifBagResPool()->getKey();
    auto bag = std::ranges::find(bags, giftBagId);
    // The bag's position among the bag ids selects its list, so both tables must keep the same
    // order. The third bag, at position 2, uses list 4 + 2 = 6. An unknown bag gives an empty
    // lottery.
    return bag == bags.end() ? Lottery{} : lotteryAt(kFirstGiftBagList + (bag - bags.begin()));
}

}  // namespace server
