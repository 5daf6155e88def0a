/*
 * Adds, removes and measures what a player owns. Balances change through credit and take, and most
 * of them are entries of props that are found by their consumable's id. Heroes and pieces live in
 * maps under ids from addItem; the lineup refers to heroes by id, and heroes refer to the pieces
 * they wear in the same way, so the functions that remove an item first check that nothing still
 * points to it. Fight power and leadership are sums over the team and the bench.
 */
#include "server/rules/Inventory.h"

#include "config/drop/ConsumeRes.h"
#include "config/equip/EquResCfg.h"
#include "config/hero/HeroResCfg.h"
#include "server/rules/Configuration.h"
#include "server/rules/Random.h"

namespace server {
namespace {

constexpr size_t kMaxItemsOfAKind = 3000;
constexpr ItemId kTopHeroId = UINT16_MAX;
// The client numbers the pieces of assisting heroes from 4096.
constexpr ItemId kTopEquipmentId = 4095;

// What an extra property is worth on a white piece at best. Damage bonus and reduction are in 1/100 percent.
constexpr std::array<uint32_t, kEquPropertyCount> kExtraValues = {120, 20, 15, 15, 15, 15, 100, 100, 20, 20};

// Ids go round, so that a late request for a lost item does not hit a new one.
template <class Item>
std::optional<ItemId> addItem(std::map<ItemId, Item>& items, ItemId& lastId, ItemId topId, const Item& item) {
    // The limit of 3000 lies below both highest ids, 4095 and 65535, so the loop below finds a
    // free id.
    if (items.size() >= kMaxItemsOfAKind) return std::nullopt;
    do {
        // After the highest id comes 1, never 0, which marks an empty slot in a hero's worn
        // pieces. For equipment, 4094 is followed by 4095 and then by 1. A number still in use
        // makes emplace fail without touching its item, and the next is tried.
        lastId = lastId % topId + 1;
    } while (!items.emplace(lastId, item).second);
    return lastId;
}

uint32_t fightPower(const OwnedEquipment& piece) {
    const EquResCfg& rules = *ResPool::getEquResCfg();
    std::array<uint32_t, kHeroPropertyCount> extras{};
    // The extras fill the front of the longer array of hero properties, and the rest stays 0.
    std::ranges::copy(piece.extras, extras.begin());
    return rules.getFightPower(extras, rules.getBasePro(equipmentKind(piece.kind).getType()), piece.baseValue);
}

uint32_t fightPower(const Player& player, const OwnedHero& hero) {
    const HeroResCfg& rules = *ResPool::getHeroResCfg();
    const HeroRes& kind = heroKind(hero.kind);
    // Health and attack grow with the level as well; the four other attributes depend on quality
    // and exceed alone.
    auto grown = [&](uint32_t base) { return rules.MajorAttribute(hero.quality, hero.exceed, hero.level, base); };
    auto ranked = [&](uint32_t base) { return rules.MinorAttribute(hero.quality, hero.exceed, base); };

    std::array<uint32_t, kEquipPosCount> pieces{};
    for (size_t slot = 0; slot < kEquipPosCount; ++slot) {
        // An empty slot finds no piece and adds 0.
        if (const auto* piece = entryIn(player.equipment, hero.worn[slot])) pieces[slot] = fightPower(*piece);
    }
    return rules.getHeroFightPower(
        {grown(kind.getBaseHp()), grown(kind.getBaseAttack()), ranked(kind.getBaseCrit()),
         ranked(kind.getBaseTenacity()), ranked(kind.getBaseHit()), ranked(kind.getBaseMiss())},
        pieces);
}

template <class Measure>
uint32_t sumOverLineup(const Player& player, Measure measure) {
    uint32_t sum = 0;
    for (const auto* list : {&player.team, &player.bench}) {
        // at() throws for an id that is not among the heroes, so a hero must leave the lineup
        // before he is removed.
        for (ItemId id : *list) sum += measure(player.heroes.at(id));
    }
    return sum;
}

}  // namespace

void credit(uint32_t& balance, uint64_t amount) {
    // The amount is capped before the addition so that the 64-bit sum cannot wrap, then the sum is
    // capped again. A balance of 2147483000 credited with 1000 stops at 2147483647.
    balance = static_cast<uint32_t>(std::min<uint64_t>(balance + std::min<uint64_t>(amount, INT32_MAX), INT32_MAX));
}

bool take(uint32_t& balance, uint64_t amount) {
    if (balance < amount) return false;
    balance -= static_cast<uint32_t>(amount);
    return true;
}

bool take(Fragments& fragments, FragmentKey key, uint32_t count) {
    uint32_t* owned = entryIn(fragments, key);
    // Without an entry this fails even for a count of 0.
    if (!owned || !take(*owned, count)) return false;
    if (*owned == 0) fragments.erase(key);
    return true;
}

uint32_t& counter(Player& player, uint32_t type) {
    // Creates the entry with 0 if the player has none, unlike the const overload, which only
    // reads.
    return player.props[propsId(type)];
}

uint32_t counter(const Player& player, uint32_t type) {
    return countIn(player.props, propsId(type));
}

Result payCoins(Player& player, uint64_t coins) {
    return take(counter(player, kPropsCoin), coins) ? kOk : kTooFewCoins;
}

Result payDiamonds(Player& player, uint64_t diamonds) {
    return take(counter(player, kPropsDiamond), diamonds) ? kOk : kTooFewDiamonds;
}

std::optional<ItemId> addHero(Player& player, const OwnedHero& hero) {
    return addItem(player.heroes, player.lastHeroId, kTopHeroId, hero);
}

std::optional<ItemId> addEquipment(Player& player, const OwnedEquipment& piece) {
    return addItem(player.equipment, player.lastEquipmentId, kTopEquipmentId, piece);
}

OwnedEquipment plainEquipment(uint32_t kind, uint32_t level) {
    return {.kind = kind, .level = std::max(level, 1u), .baseValue = equipmentKind(kind).getBaseProvalue()};
}

void reroll(OwnedEquipment& piece, Random& random) {
    const EquResCfg& rules = *ResPool::getEquResCfg();
    const EquRes& kind = equipmentKind(piece.kind);
    if (kind.getEquRace() != EquRes::kRaceWearable) return;

    piece.aptitude = static_cast<uint32_t>(random.pick({35, 30, 20, 10, 5}));
    // Starts from the kind's value, not the piece's present one, so that repeated rerolls do not
    // build on each other.
    piece.baseValue = kind.getBaseProvalue();
    if (uint32_t lowest = rules.getAtitudeBaseData(kAptitude1)) {
        // Multiplies first because integer division drops the fraction: 200 with entries 120 and
        // 100 gives 240, whereas 120 / 100 first would leave 200. A lowest entry of 0 skips the
        // scaling.
        piece.baseValue = piece.baseValue * rules.getAtitudeBaseData(piece.aptitude) / lowest;
    }

    // Each quality adds one more extra, and makes them all larger.
    const uint32_t grade = kind.getQuality() + 1;
    std::vector<uint32_t> unused(kEquPropertyCount, 1);
    piece.extras = {};
    for (uint32_t i = 0; i < grade; ++i) {
        size_t property = random.pick(unused);
        // A weight of 0 keeps the property from being drawn again. The grade must therefore not
        // exceed the number of properties.
        unused[property] = 0;
        uint32_t best = kExtraValues[property] * grade;
        // A property listed with 120 has a best of 240 at grade 2, from which a random part of up
        // to about half is taken off.
        piece.extras[property] = best - random.below(best / 2);
    }
}

bool isInLineup(const Player& player, ItemId hero) {
    return holds(player.team, hero) || holds(player.bench, hero);
}

Result consumeHeroes(Player& player, const std::vector<ItemId>& ids, std::vector<OwnedHero>& consumed) {
    // Ids are handled one by one, so when one is refused, those before it have already left the
    // player and stand in `consumed`.
    for (ItemId id : ids) {
        const OwnedHero* hero = entryIn(player.heroes, id);
        if (!hero) return kNoSuchHero;
        if (isInLineup(player, id)) return kHeroInLineup;
        if (hero->isProtected) return kHeroProtected;
        // Copied before the erase, which ends the life of what `hero` points to. An id named twice
        // is no longer found the second time and gives kNoSuchHero.
        consumed.push_back(*hero);
        player.heroes.erase(id);
    }
    return kOk;
}

Result consumeEquipment(Player& player, const std::vector<ItemId>& ids, std::vector<OwnedEquipment>& consumed) {
    for (ItemId id : ids) {
        const OwnedEquipment* piece = entryIn(player.equipment, id);
        if (!piece) return kNoSuchEquipment;
        // Removing a worn piece would leave its id behind in the hero's slot.
        if (wearerOf(player, id)) return kFailed;
        consumed.push_back(*piece);
        player.equipment.erase(id);
    }
    return kOk;
}

// Expects a real id: 0 would match the first hero with an empty slot.
ItemId wearerOf(const Player& player, ItemId piece) {
    for (const auto& [id, hero] : player.heroes) {
        if (holds(hero.worn, piece)) return id;
    }
    return 0;
}

void takeOff(Player& player, ItemId piece) {
    for (auto& [id, hero] : player.heroes) std::ranges::replace(hero.worn, piece, ItemId{0});
}

uint32_t leadershipNeeded(const OwnedHero& hero) {
    return ResPool::getHeroResCfg()->getQualityExceedLead(hero.quality, hero.exceed);
}

uint32_t leadershipInUse(const Player& player) {
    return sumOverLineup(player, leadershipNeeded);
}

uint32_t fightPower(const Player& player) {
    return sumOverLineup(player, [&](const OwnedHero& hero) { return fightPower(player, hero); });
}

size_t itemBagUse(const Player& player) {
    // Entries at 0 take no place, while a consumable without a row does. Twelve pieces and three
    // listed items, one of them at 0, use 14 places.
    return player.equipment.size() + std::ranges::count_if(player.props, [](const auto& entry) {
               const ConsumeRes* consumable = ResPool::getConsumeResPool()->getRes(entry.first);
               return entry.second > 0 && (!consumable || consumable->getIsPack() == 1);
           });
}

Result needHeroPlace(const Player& player) {
    // Asks for room for one more: with a bag of 50, 49 heroes pass and 50 do not.
    return player.heroes.size() < counter(player, kPropsHeroBag) ? kOk : kHeroBagFull;
}

Result needItemPlace(const Player& player) {
    return itemBagUse(player) < counter(player, kPropsEquBag) ? kOk : kItemBagFull;
}

}  // namespace server
