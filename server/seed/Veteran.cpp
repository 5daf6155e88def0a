// The seeded player who has something to try on every screen.
#include "config/drop/ConsumeRes.h"
#include "config/drop/DropHeroRes.h"
#include "config/drop/GifBagRes.h"
#include "config/drop/PresentRes.h"
#include "config/equip/EquResCfg.h"
#include "config/equip/SancResCfg.h"
#include "config/hero/HeroResCfg.h"
#include "config/story/LineupResCfg.h"
#include "config/story/StoryResCfg.h"
#include "server/rules/Calendar.h"
#include "server/rules/Campaign.h"
#include "server/rules/Configuration.h"
#include "server/rules/Inventory.h"
#include "server/rules/Missions.h"
#include "server/rules/Progress.h"
#include "server/seed/Seed.h"

namespace server {
namespace {

// A lower bound, which levelThatOpensAll raises when a function asks for more.
constexpr uint32_t kLevel = 60;
constexpr uint32_t kVipLevel = 3;
constexpr uint32_t kFreePlaces = 40;
constexpr uint32_t kLoginDays = 3;
constexpr uint32_t kSignIns = 5;
constexpr uint32_t kStackSize = 30;
constexpr size_t kSparePieces = 20;

// Set as they stand by fillBag, in place of whatever the player had.
constexpr std::pair<PropsType, uint32_t> kCounters[] = {
    {kPropsCoin, 5000000}, {kPropsDiamond, 20000}, {kPropsBaptizeStone, 500}, {kPropsEvolveStone, 2000},
    {kPropsMysteryKey, 5}, {kPropsLuckCharm, 5},   {kPropsActivePoint, 45},
};

void addCopies(Player& player, const OwnedHero& hero, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) addHero(player, hero);
}

// The level that opens every function with a level condition.
uint32_t levelThatOpensAll() {
    // Starts below the top level, so that he can still gain one unless a function demands the top.
    // With a top of 80 and functions at 30 and 65 the result is 65.
    uint32_t level = std::min(kLevel, topLevel() - 1);
    for (const UnlockFunctionRes* function : ResPool::getUnlockResPool()->getAll()) {
        for (auto [type, value] : function->getDesVet()) {
            // Conditions of other types are passed over; a level alone cannot meet them.
            if (type == UnlockFunctionRes::kUnlockByLevel) level = std::max(level, value);
        }
    }
    return level;
}

// Half of the normal campaign and the start of the next story; of the expert campaign, the first two sections.
void playStories(Player& player) {
    // Rounds up, so 5 stories give 3 cleared ones and a single story is cleared too.
    clearStories(player, (storiesOf(kStoryNormal).size() + 1) / 2);
    for (StoryType type : {kStoryNormal, kStoryExpert}) {
        if (storiesOf(type).empty()) continue;
        // The last open story, which is why the clearing above has to come first. A campaign that
        // has stories must have one open here.
        const uint32_t story = openStories(player, type).back();
        const auto& sections = sectionsOf(story);
        // The last section is left unplayed however short the story is: with two sections only the
        // first is passed.
        for (uint32_t i = 0; i < 2 && i + 1 < sections.size(); ++i) {
            // The first section gets full stars and the second one star fewer.
            passSection(player, story, sections[i], StoryResCfg::getMaxStar() - i);
        }
    }
}

// A hero at the cap of a step, and the cards that evolving him takes.
void addReadyToEvolve(Player& player, uint32_t kind, HeroQuality quality) {
    const HeroEvolveCfg& step = evolutionStep(quality, 0);
    // Stored at the level cap of his step, which leaves only the material cards to be supplied.
    addHero(player, {kind, quality, step.getMaxLv()});
    HeroQuality materialQuality{};
    uint32_t materialKind = 0;
    uint32_t count = 0;
    // Fills in the quality, kind and number of the cards. The count starts at 0, so no cards are
    // added if it stays untouched.
    step.decomposeType(kind, quality, materialQuality, materialKind, count);
    addCopies(player, {materialKind, materialQuality}, count);
}

// At the quality in which the tables hand the kind out.
OwnedHero cardOf(uint32_t kind) {
    // The first matching record wins, and a kind that no record hands out falls back to green.
    for (const DropHeroRes* drop : ResPool::getDropHeroResPool()->getAll()) {
        if (drop->getHeroResId() == kind) return {kind, drop->getQuality()};
    }
    return {kind, kQualityGreen};
}

void addHeroes(Player& player) {
    const std::vector<const HeroRes*> kinds = playableHeroes();
    // Goes on where growTo stopped: with variety 0 and 7 heroes it used kinds 0 to 6, so the next
    // is 7. The kinds repeat once the table is used up.
    size_t next = player.heroes.size();
    auto nextKind = [&] { return kinds[next++ % kinds.size()]->getResId(); };

    for (HeroQuality quality : {kQualityGreen, kQualityBlue, kQualityPurple}) {
        // Two kinds for each quality, one with his materials beside him and one as a plain card.
        addReadyToEvolve(player, nextKind(), quality);
        addHero(player, {nextKind(), quality});
    }
    addHero(player, {.kind = nextKind(), .quality = kQualityBlue, .isProtected = true});
    addHero(player, {universalKind(), kQualityBlue});
    addHero(player, {universalKind(), kQualityPurple});
    for (uint32_t kind : HeroResCfg::getExpHeroResId()) addCopies(player, cardOf(kind), 2);
    for (uint32_t kind : HeroResCfg::getSellHeroResId()) addCopies(player, cardOf(kind), 1);

    // What the one-key upgrade feeds.
    const auto all = ResPool::getHeroPool()->getAll();
    // The first wild fighter in the table serves as fodder, four cards in white and four in green.
    // Without such a kind the step is skipped.
    auto fodder = std::ranges::find_if(all, [](const HeroRes* kind) {
        return kind->getHurtType() == kAtkWild && kind->getHeroType() == HeroRes::kHeroFighter;
    });
    if (fodder == all.end()) return;
    for (HeroQuality quality : {kQualityWhite, kQualityGreen}) addCopies(player, {(*fodder)->getResId(), quality}, 4);
}

// Stacks that compose twice, that compose only with universal fragments, and that fall short.
void addFragments(Player& player) {
    const std::vector<const HeroRes*> kinds = playableHeroes();
    size_t next = 0;
    for (HeroQuality quality : {kQualityBlue, kQualityPurple}) {
        // In quarters of what one hero costs: at a cost of 20 the stacks are 45, 15 and 5. The
        // first pays for two heroes, the second lacks 5 and the third lacks 15.
        for (uint32_t quarters : {9, 3, 1}) {
            const HeroRes& kind = *kinds[next++ % kinds.size()];
            const uint32_t count = kind.getSynthFragCount(quality) * quarters / 4;
            // The division can round a small cost down to 0, and an empty stack is not stored.
            if (count > 0) player.heroFragments[{kind.getResId(), quality}] = count;
        }
    }
    player.universalFragments = 2 * heroKind(universalKind()).getPurpleFragment();
}

void addSpareEquipment(Player& player, Random& random) {
    // A copy of the list, so the erasing here and below leaves the table alone.
    auto kinds = ResPool::getEquPool()->getAll();
    std::erase_if(kinds, [](const EquRes* kind) { return kind->getEquRace() != EquRes::kRaceWearable; });
    // Spread over the whole table, for every slot and quality.
    const size_t pieces = std::max(kSparePieces, std::min(kinds.size(), 2 * kSparePieces));
    // At least 20 pieces and at most 40: 12 kinds give 20 pieces, with the first 8 kinds twice,
    // and 30 kinds give one piece each.
    for (size_t i = 0; i < pieces && !kinds.empty(); ++i) {
        OwnedEquipment piece = plainEquipment(kinds[i % kinds.size()]->getResId(), 1);
        reroll(piece, random);
        addEquipment(player, piece);
    }
    for (uint32_t kind : EquResCfg::getExpEquResId()) {
        for (int copy = 0; copy < 3; ++copy) addEquipment(player, plainEquipment(kind, 1));
    }

    // A cost of at least 2 keeps the half stack below from being 0.
    std::erase_if(kinds,
                  [](const EquRes* kind) { return kind->getQuality() < kQualityBlue || kind->getSynthCount() < 2; });
    // Alternates between enough for two pieces with one left over and half of one: a cost of 10
    // gives 21, 5, 21, 5.
    for (size_t i = 0; i < std::min<size_t>(kinds.size(), 4); ++i) {
        const uint32_t need = kinds[i]->getSynthCount();
        player.equipmentFragments[{kinds[i]->getResId(), kinds[i]->getQuality()}] =
            i % 2 == 0 ? 2 * need + 1 : need / 2;
    }
}

// Runs after heroes and equipment are added, because the bag sizes are derived from what he holds.
void fillBag(Player& player) {
    for (const ConsumeRes* item : ResPool::getConsumeResPool()->getAll()) {
        if (item->getIsPack()) player.props[item->getResId()] = kStackSize;
    }
    for (uint32_t id : ResPool::getGifBagResPool()->getKey()) player.props[id] = 3;
    for (uint32_t id : ResPool::getPresentResPool()->getKey()) player.props[id] = 1;
    for (auto [type, count] : kCounters) counter(player, type) = count;
    // Below the maximum, or stamina mails could not be accepted.
    counter(player, kPropsStrength) = maxStamina() / kStaminaPerPoint * 3 / 4 * kStaminaPerPoint;
    // A bag is only ever widened, to leave 40 places free. The item bag comes after the props
    // above, so that its use is counted with them.
    counter(player, kPropsHeroBag) =
        std::max<size_t>(counter(player, kPropsHeroBag), player.heroes.size() + kFreePlaces);
    counter(player, kPropsEquBag) = std::max<size_t>(counter(player, kPropsEquBag), itemBagUse(player) + kFreePlaces);
    player.souls = 100000;
    player.friendPoints = 10000;
}

void finishEveryOtherMission(Player& player) {
    bool finish = true;
    for (const MissionRes* mission : ResPool::getMissionResPool()->getAll()) {
        // The first, third, fifth and so on reach their full count and wait to be claimed; the
        // others keep the count they had.
        if (finish) player.missionCounts[mission->getResId()] = mission->getProgress();
        finish = !finish;
    }
}

}  // namespace

// Expects a new player. The VIP experience is set before catchUp, which hands out the allowances,
// and growTo comes before anything is added to the heroes, because it throws the old ones away.
// fillBag follows the steps that add heroes and equipment.
void makeVeteran(Player& player, Random& random, Time now) {
    player.signature = "身经百战，仍在路上。";
    player.vipExp = vipThreshold(kVipLevel);
    // A new day brings the daily allowances of his VIP level.
    player.today = {};
    catchUp(player, now);
    playStories(player);
    growTo(player, levelThatOpensAll(), 0, random);

    // The second hero's weapon is ready to evolve; the captain's has all its levels before it.
    player.heroes.at(player.team[1]).weaponLevel = ResPool::getSancResCfg()->getMaxLv(kPeriodEquip);
    const LineupResCfg& formations = *ResPool::getLineupResCfg();
    player.formationLevels[formations.getLineupResId(0)] = 1;
    player.formationLevels[formations.getLineupResId(1)] = 0;
    player.placement.formation = formations.getDefineLineupResId();

    addHeroes(player);
    addFragments(player);
    addSpareEquipment(player, random);
    fillBag(player);
    finishEveryOtherMission(player);
    player.loginDays = player.loginStreak = kLoginDays;
    // Stays below the day of the month, which leaves a sign-in open: 0 on the 1st, 2 on the 3rd,
    // and 5 from the 6th on.
    player.signIn.count = std::min(kSignIns, Date(now).dayOfMonth - 1);
}

}  // namespace server
