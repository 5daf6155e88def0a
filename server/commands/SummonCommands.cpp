// The altar. The reply carries no balances, so the prices here are the client's own.
#include "config/drop/DropFragRes.h"
#include "config/drop/DropHeroRes.h"
#include "server/commands/Families.h"
#include "server/rules/Calendar.h"
#include "server/rules/Configuration.h"
#include "server/rules/Inventory.h"
#include "server/rules/Missions.h"
#include "server/rules/Progress.h"
#include "server/rules/Reward.h"
#include "server/zone/Records.h"

namespace server {
namespace {

constexpr uint32_t kTenfold = 10;
constexpr uint32_t kGuideStepAfterSummon = 2;

// One row of the price table. A request's kind is the index of its row.
struct Altar {
    uint32_t priceOfOne;
    uint32_t priceOfTen;
    uint32_t missionTarget;
    // Null where no summon is ever free.
    Time Player::*freeAt;
    Time freeInterval;
};

// The rows must stand in the order of the SummonKind values, because pay, useFreeSummon and summon
// index the table with the kind itself. Ten rare summons cost 2700 instead of 3000, while ten
// friendship summons cost ten times the single price.
constexpr Altar kAltars[kSummonKindCount] = {
    {300, 2700, MissionRes::kTargetRareSummon, &Player::rareSummonFreeAt, 2 * kDay},
    {200, 2000, MissionRes::kTargetFriendSummon, nullptr, 0},
    {20000, 200000, kTargetPraySummon, &Player::praySummonFreeAt, kDay},
};

// Each timer goes out as two numbers, the seconds left and a flag that is 1 when none are left.
// With 90 seconds to go the client reads 90 and 0.
Result sendTimers(Request& request) {
    for (Time freeAt : {request.player.rareSummonFreeAt, request.player.praySummonFreeAt}) {
        const uint32_t seconds = secondsUntil(freeAt, request.now());
        request.out.u32(seconds).u32(seconds == 0);
    }
    request.out.u32(request.player.summonsToPurple);
    return kOk;
}

// Any count but ten is charged as a single summon, so summon has to refuse other counts before it
// comes here.
Result pay(Player& player, SummonKind kind, uint32_t count) {
    const uint32_t price = count == kTenfold ? kAltars[kind].priceOfTen : kAltars[kind].priceOfOne;
    if (kind == kSummonFriendship) return take(player.friendPoints, price) ? kOk : kFailed;
    return kind == kSummonRare ? payDiamonds(player, price) : payCoins(player, price);
}

Result useFreeSummon(Player& player, const Altar& altar, uint32_t count, Time now) {
    // The null test must come first, since the member pointer is followed at the end of the same
    // condition. Ten at once are never free.
    if (!altar.freeAt || count != 1 || player.*altar.freeAt > now) return kFailed;
    // The next free summon is counted from now and not from the old time, so waiting longer saves
    // up nothing. A rare summon taken five hours late is free again two days after that moment.
    player.*altar.freeAt = now + altar.freeInterval;
    return kOk;
}

// Only these give exactly one card on the result screen.
bool makesACard(uint32_t drop) {
    // A drop in the fragment pool is judged by its hero alone: pieces of the universal kind are
    // turned away, all others pass. The table is asked only for drops outside that pool.
    if (const auto* fragment = ResPool::getDropFragResPool()->getRes(drop)) {
        return fragment->getHeroResId() != universalKind();
    }
    return tableOf(drop) == kResDropHero || tableOf(drop) == kResDropEqu;
}

bool isFighter(uint32_t kind) {
    return heroKind(kind).getHeroType() == HeroRes::kHeroFighter && kind != universalKind();
}

Lottery fightersOf(const Lottery& lottery, HeroQuality quality, uint32_t exceptKind = 0) {
    return lottery.filtered([&](uint32_t id) {
        const DropHeroRes* drop = ResPool::getDropHeroResPool()->getRes(id);
        // An id without a hero record yields null and drops out of the lottery here.
        return drop && drop->getQuality() == quality && isFighter(drop->getHeroResId()) &&
               drop->getHeroResId() != exceptKind;
    });
}

// The tutorial goes on only after a hero, who must then fit into the team beside the captain.
Lottery tutorialLottery(const Lottery& lottery, const Player& player) {
    const uint32_t captainKind = player.heroes.at(player.team.front()).kind;
    // The lowest quality that has a suitable fighter wins. Blue is tried only when no green one is
    // left, and the whole lottery serves when all three come up empty.
    for (HeroQuality quality : {kQualityGreen, kQualityBlue, kQualityPurple}) {
        Lottery fighters = fightersOf(lottery, quality, captainKind);
        if (!fighters.drops.empty()) return fighters;
    }
    return lottery;
}

// What the first card of a rare summon is drawn from. The countdown moves once a request, also for ten.
Lottery firstRareLottery(const Lottery& lottery, Player& player) {
    // From a countdown of 3, two requests lower it to 2 and 1, and the third draws a purple
    // fighter and starts it anew. Comparing with <= also keeps a countdown of 0 from wrapping
    // round in the decrement below.
    if (player.summonsToPurple <= 1) {
        player.summonsToPurple = Player::kSummonsToSurePurple;
        return fightersOf(lottery, kQualityPurple);
    }
    --player.summonsToPurple;
    // Reached only when the purple card is not due, so the sure purple takes precedence over the
    // tutorial's choice.
    return player.guideStep < kGuideStepAfterSummon ? tutorialLottery(lottery, player) : lottery;
}

// Looks the new heroes up among the player's own, so it must run after the draws have put them
// there.
void announcePurpleHeroes(Request& request, const Reward& reward) {
    for (ItemId id : reward.heroes) {
        const OwnedHero& hero = request.player.heroes.at(id);
        if (hero.quality != kQualityPurple || !isFighter(hero.kind)) continue;
        request.world.announce("恭喜" + request.player.name + "在祭坛召唤到紫色英雄" + heroKind(hero.kind).getName() +
                               "！");
    }
}

Result summon(Request& request) {
    Player& player = request.player;
    const auto kind = static_cast<SummonKind>(request.in.u32());
    const uint32_t count = request.in.u32();
    const bool isPaid = request.in.u32() != 0;
    // The kind comes straight from the client and indexes kAltars further down, so its range must
    // be checked before anything is paid.
    if (kind >= kSummonKindCount || (count != 1 && count != kTenfold)) return kFailed;
    if (Result refusal = needHeroPlace(player)) return refusal;
    if (Result refusal =
            isPaid ? pay(player, kind, count) : useFreeSummon(player, kAltars[kind], count, request.now())) {
        return refusal;
    }

    const Lottery lottery = summonLottery(kind).filtered(makesACard);
    Reward reward(player, request.random());
    for (uint32_t i = 0; i < count; ++i) {
        // Only the first card of a rare request may go through firstRareLottery, which moves the
        // countdown as it is called. The other nine of a tenfold summon come from the common
        // lottery.
        bool isFirstRare = kind == kSummonRare && i == 0;
        if (Result refusal = reward.draw(isFirstRare ? firstRareLottery(lottery, player) : lottery)) return refusal;
    }
    // Ten at once count as ten towards the mission.
    countDeed(player, kAltars[kind].missionTarget, count);
    announcePurpleHeroes(request, reward);
    writeReward(request.out, reward, RewardLists::UpToEquipment);
    return kOk;
}

constexpr Handler<Request> kHandlers[] = {
    {kCmdRemainTime, sendTimers},
    {kCmdAltarSummon, summon},
};

}  // namespace

Handlers summonCommands() {
    return kHandlers;
}

}  // namespace server
