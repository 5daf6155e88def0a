// Heroes and their fragments: growing, composing and giving them up.
#include "config/hero/HeroResCfg.h"
#include "server/commands/Families.h"
#include "server/commands/Paging.h"
#include "server/rules/Configuration.h"
#include "server/rules/Inventory.h"
#include "server/rules/Missions.h"
#include "server/rules/Progress.h"
#include "server/zone/Records.h"

namespace server {
namespace {

// The one type of step that no hero evolves out of.
constexpr uint32_t kConsumeImpossible = 1;

// Dereferenced without a check, so the hero configuration must be loaded before a handler runs.
const HeroResCfg& rules() {
    return *ResPool::getHeroResCfg();
}

// Universal fragments are kept in a number of their own on the player, not among heroFragments.
// This key serves to name them in replies.
FragmentKey universalKey() {
    return {universalKind(), kQualityPurple};
}

// Consumes the heroes that the request lists. The hero who profits from them cannot be one of them.
Result takeListedHeroes(Request& request, std::vector<OwnedHero>& consumed, ItemId receiver = 0) {
    const std::vector<ItemId> ids = request.in.u16List();
    // An empty list passes here, so each caller decides what it means. Without a receiver, an id
    // of 0 in the list is refused.
    return holds(ids, receiver) ? kNoSuchHero : consumeHeroes(request.player, ids, consumed);
}

Result listHeroes(Request& request) {
    writeHeroes(request.out, request.player, readPage(request.in, request.player.heroes));
    return kOk;
}

// The universal stack goes out ahead of the list of the others, and is sent even when it is 0.
Result listFragments(Request& request) {
    writeFragment(request.out, universalKey(), request.player.universalFragments);
    writeFragments(request.out, request.player.heroFragments);
    return kOk;
}

Result upgrade(Request& request) {
    Player& player = request.player;
    const ItemId id = request.in.u16();
    OwnedHero* hero = entryIn(player.heroes, id);
    if (!hero) return kNoSuchHero;
    // The cap comes from the hero's quality and exceed, not from the player's level as it does for
    // equipment.
    const uint32_t cap = evolutionStep(hero->quality, hero->exceed).getMaxLv();
    if (hero->level >= cap) return kHeroAtTopLevel;

    std::vector<OwnedHero> materials;
    // The hero's own id is the receiver, so he cannot be consumed and the pointer to him stays
    // good.
    if (Result refusal = takeListedHeroes(request, materials, id)) return refusal;
    // The tutorial may send an empty list, and goes on without looking at the answer.
    if (materials.empty() && player.guideStep >= kGuideFinished) return kTooFewHeroes;

    // Summed in 64 bits, so that a long list of materials does not overflow an int.
    int64_t offered = 0;
    for (const OwnedHero& m : materials) offered += rules().getHeroAbsorbExp(m.kind, m.quality, m.exceed, m.level);
    // What the hero can still take before the cap. If the cap is 1000 away from the start of his
    // level and he has 300, the room is 700; materials worth 900 then give 700, and the other 200
    // are lost.
    const int64_t room = int64_t{rules().getHeroUpgradeToExp(hero->level, cap)} - hero->exp;
    const auto exp = static_cast<int>(std::max<int64_t>(std::min(offered, room), 0));
    // Charged on the experience that is used, unlike the strengthening of equipment, which charges
    // for all that is offered.
    if (Result refusal = payCoins(player, rules().getHeroUpgradeCoin(exp))) return refusal;

    // The call returns the levels gained. hero->exp goes in twice: as the experience he has now,
    // and as the place for what remains.
    hero->level += rules().getHeroUpgradeToLV(hero->level, hero->exp, exp, hero->exp);
    countDeed(player, MissionRes::kTargetHeroUpgrade);
    writeHero(request.out.u32(counter(player, kPropsCoin)), player, id);
    return kOk;
}

// The step tells the quality, kind and number of heroes it wants. A hero of the universal kind
// stands in for the wanted kind, but must have the wanted quality. If two of a kind are asked for,
// one of them and one universal hero will do, while three heroes are refused.
bool areTheMaterials(const std::vector<OwnedHero>& materials, const OwnedHero& hero, const HeroEvolveCfg& step) {
    HeroQuality quality{};
    uint32_t kind = 0;
    uint32_t count = 0;
    step.decomposeType(hero.kind, hero.quality, quality, kind, count);
    return materials.size() == count && std::ranges::all_of(materials, [&](const OwnedHero& material) {
               return material.quality == quality && (material.kind == kind || material.kind == universalKind());
           });
}

Result evolve(Request& request) {
    Player& player = request.player;
    const ItemId id = request.in.u16();
    OwnedHero* hero = entryIn(player.heroes, id);
    if (!hero) return kNoSuchHero;
    if (heroKind(hero->kind).getHeroEvolveType() != HeroRes::kEvolvable) return kHeroNeverEvolves;

    const HeroEvolveCfg& step = evolutionStep(hero->quality, hero->exceed);
    HeroQuality nextQuality{};
    uint32_t nextExceed = 0;
    // Anything but 0 means that no further step follows, and the two outputs are then not used.
    if (rules().getNextQualityExceedLv(hero->quality, hero->exceed, nextQuality, nextExceed) != 0)
        return kHeroAtTopLevel;
    if (step.getType() == kConsumeImpossible) return kQualityTooLow;
    // A hero must have reached the top level of his present step before he can take the next.
    if (hero->level < step.getMaxLv()) return kHeroBelowTopLevel;

    std::vector<OwnedHero> materials;
    if (Result refusal = takeListedHeroes(request, materials, id)) return refusal;
    // The exact number is needed, so too many materials are refused like too few.
    if (!areTheMaterials(materials, *hero, step)) return kTooFewHeroes;
    if (Result refusal = payCoins(player, step.getCoin())) return refusal;
    if (!take(player.souls, step.getSoul())) return kTooFewSouls;

    // Changed after all costs are paid, since the step that sets them belongs to the old quality
    // and exceed.
    hero->quality = nextQuality;
    hero->exceed = nextExceed;
    // The hero starts again at the first level of his new step, and a configured 0 is raised to 1.
    hero->level = std::max(evolutionStep(nextQuality, nextExceed).getBeginLv(), 1u);
    hero->exp = 0;
    countDeed(player, MissionRes::kTargetHeroEvolve);
    writeHero(request.out.u32(counter(player, kPropsCoin)).u32(player.souls), player, id);
    return kOk;
}

Result decompose(Request& request) {
    const ItemId id = request.in.u16();
    std::vector<OwnedHero> consumed;
    if (Result refusal = consumeHeroes(request.player, {id}, consumed)) return refusal;
    // One id was asked for, so after a success there is one hero to look at.
    const OwnedHero& hero = consumed.front();
    if (hero.quality < kQualityBlue) return kQualityTooLow;

    const uint32_t gained = rules().getDecompFragCount(hero.kind, hero.quality, hero.exceed);
    credit(request.player.universalFragments, gained);
    // Sends the fragments gained, not the new total that listFragments would give.
    writeFragment(request.out.u16(id), universalKey(), gained);
    return kOk;
}

// Gives up the listed heroes for what each is worth, and answers with the new balance.
template <class Worth>
Result tradeIn(Request& request, uint32_t& balance, Worth worth) {
    std::vector<OwnedHero> heroes;
    if (Result refusal = takeListedHeroes(request, heroes)) return refusal;
    if (heroes.empty()) return kTooFewHeroes;
    // The balance is a reference into the player, so crediting it is what pays him.
    for (const OwnedHero& hero : heroes) credit(balance, worth(hero));
    request.out.u32(balance);
    return kOk;
}

Result refineHeroes(Request& request) {
    return tradeIn(request, request.player.souls, [&](const OwnedHero& hero) {
        // Runs for each hero given up, so refining five heroes counts as five deeds, whereas an
        // upgrade counts once for each request.
        countDeed(request.player, kTargetHeroRefine);
        return rules().getHeroAbsorbSoul(hero.quality, hero.exceed, hero.level);
    });
}

Result sell(Request& request) {
    return tradeIn(request, counter(request.player, kPropsCoin), [](const OwnedHero& hero) {
        return rules().getHeroSellCoin(hero.kind, hero.quality, hero.exceed, hero.level);
    });
}

// Laid out as on the wire: three numbers of 32 bits, 12 bytes in all. refineFragments uses its
// size to read the number of stacks, so a field added here must be sent as well.
struct FragmentStack {
    uint32_t kind;
    uint32_t quality;
    uint32_t count;
};

FragmentStack readStack(WireReader& in) {
    // Braces evaluate from left to right, which keeps the three reads in the order of the fields.
    return {in.u32(), in.u32(), in.u32()};
}

Result takeStack(Player& player, const FragmentStack& stack) {
    const FragmentKey key{stack.kind, stack.quality};
    // Tells a stack that the player does not have from one that is too small.
    if (!player.heroFragments.contains(key)) return kNoSuchFragment;
    return take(player.heroFragments, key, stack.count) ? kOk : kTooFewFragments;
}

Result refineFragments(Request& request) {
    const uint32_t stackCount = request.in.count(sizeof(FragmentStack));
    if (stackCount == 0) return kNoSuchFragment;
    for (uint32_t i = 0; i < stackCount; ++i) {
        const FragmentStack stack = readStack(request.in);
        // Stacks are taken one by one, so the same key listed twice draws on what the first left:
        // with 10 fragments, 6 and then 6 is refused.
        if (Result refusal = takeStack(request.player, stack)) return refusal;
        credit(request.player.souls, rules().getSoulFromFlagment(stack.kind, stack.quality, stack.count));
    }
    request.out.u32(request.player.souls);
    return kOk;
}

// Charges what the compose box names: the configured coins for every fragment of the stack, spent or not.
Result compose(Request& request) {
    Player& player = request.player;
    const FragmentStack own = readStack(request.in);
    // Read in both cases, but just its count is used, and just for a hero of an ordinary kind. The
    // helping fragments come out of the universal ones.
    const FragmentStack helping = readStack(request.in);
    const uint32_t need = heroKind(own.kind).getSynthFragCount(own.quality);
    // No fragments needed means that this quality cannot be composed.
    if (need == 0) return kNoSuchFragment;
    if (Result refusal = needHeroPlace(player)) return refusal;

    const bool isUniversalOnly = own.kind == universalKind();
    // Read before the fragments are taken, since the price goes by the stack as it stood.
    const uint32_t stackCount =
        isUniversalOnly ? player.universalFragments : countIn(player.heroFragments, FragmentKey{own.kind, own.quality});
    if (isUniversalOnly) {
        // The universal kind has no helpers, so the stack must name the whole need.
        if (own.count != need || !take(player.universalFragments, need)) return kTooFewFragments;
    } else {
        // Universal fragments may cover up to half, rounded down. For a need of 30, 10 helping
        // ones go with 20 of his own; for a need of 5, at most 2 go with 3. Testing the half first
        // keeps the subtraction from wrapping below zero.
        if (helping.count > need / 2 || own.count != need - helping.count) return kTooFewFragments;
        if (Result refusal = takeStack(player, own)) return refusal;
        if (!take(player.universalFragments, helping.count)) return kTooFewFragments;
    }
    if (Result refusal = payCoins(player, static_cast<uint32_t>(rules().getCompCoinCount(stackCount)))) return refusal;

    auto id = addHero(player, {own.kind, own.quality});
    if (!id) return kHeroBagFull;
    countDeed(player, kTargetHeroCompose);
    writeHero(request.out, player, *id);
    return kOk;
}

Result protect(Request& request) {
    OwnedHero* hero = entryIn(request.player.heroes, request.in.u16());
    if (!hero) return kNoSuchHero;
    // Any number but 0 protects the hero, and 0 lifts the protection.
    hero->isProtected = request.in.u32() != 0;
    return kOk;
}

constexpr Handler<Request> kHandlers[] = {
    {kCmdPageHeroInfo, listHeroes},
    {kCmdGetFragmentInfo, listFragments},
    {kCmdHeroUpgrade, upgrade},
    {kCmdHeroEvolve, evolve},
    {kCmdHeroDecomp, decompose},
    {kCmdHeroRefin, refineHeroes},
    {kCmdFragmentRefin, refineFragments},
    {kCmdHeroSynth, compose},
    {kCmdSellHero, sell},
    {kCmdHeroProtect, protect},
};

}  // namespace

Handlers heroCommands() {
    // The table has static storage, so it can be used long after this call.
    return kHandlers;
}

}  // namespace server
