// The monthly sign-in, the presents of the first days, and the prize wheel.
#include "config/welfare/OpenPresentRes.h"
#include "config/welfare/RotaryTableRes.h"
#include "config/welfare/SignRes.h"
#include "server/commands/Claims.h"
#include "server/commands/Families.h"
#include "server/rules/Calendar.h"
#include "server/rules/Configuration.h"
#include "server/rules/Inventory.h"
#include "server/rules/Missions.h"
#include "server/rules/Random.h"

namespace server {
namespace {

constexpr uint32_t kMakeUpPrice = 50;
constexpr uint32_t kMaxFreeSpins = 4;
constexpr Time kFreeSpinInterval = 5 * kMinute;

// The drops are held by reference, so a tier must not outlive the list it was made from.
struct Tier {
    uint32_t signIns;
    const std::vector<uint32_t>& drops;
};

// A tier's place in this list is the index that the client claims by and that claimedTiers
// remembers. Changing the order would move earlier claims to other tiers. The last tier asks for a
// sign-in on every day of the month's calendar.
std::vector<Tier> tiersOf(const SignRes& month) {
    return {{5, month.getDropItemId1()},
            {10, month.getDropItemId2()},
            {15, month.getDropItemId3()},
            {20, month.getDropItemId4()},
            {month.getDay(), month.getDropItemId5()}};
}

// Matches by the month's number alone, so the same record serves every year. Null means that the
// month has none, which the callers must check.
const SignRes* signMonth(Time now) {
    const auto months = ResPool::getSignResPool()->getAll();
    auto current = std::ranges::find(months, Date(now).month, &SignRes::getMonth);
    return current != months.end() ? *current : nullptr;
}

// A leap day counts as the calendar's last.
uint32_t signDay(const SignRes& month, Time now) {
    // With a calendar of 28 days, the 29th still counts as day 28.
    return std::min(Date(now).dayOfMonth, month.getDay());
}

// The client builds these rewards itself, and needs only the ids of the new heroes and pieces.
Result grantAndListIds(Request& request, const std::vector<uint32_t>& drops) {
    Reward reward(request.player);
    // Everything is granted before the reply is begun, so a refusal leaves no half-written lists.
    if (Result refusal = reward.grantAll(drops)) return refusal;
    request.out.u16List(reward.heroes).u16List(reward.equipment);
    return kOk;
}

Result sendSignIn(Request& request) {
    const Player& player = request.player;
    const SignRes* month = signMonth(request.now());
    if (!month) return kFailed;
    WireWriter& out = request.out;
    out.u32(month->getResId()).u32(signDay(*month, request.now())).u32(player.signIn.count).u32(player.today.signedIn);
    // Claims are stored by index, so the index is counted along with the tiers as they are
    // written.
    uint32_t index = 0;
    out.list(tiersOf(*month), [&](const Tier&) { out.u32(player.signIn.claimedTiers.contains(index++)); });
    return kOk;
}

Result signIn(Request& request) {
    Player& player = request.player;
    const bool isMakeUp = request.in.u32() != 0;
    const SignRes* month = signMonth(request.now());
    if (!month) return kFailed;
    if (!isMakeUp && player.today.signedIn) return kAlreadySignedIn;

    // Today is no missed day, so making up leaves a place for it.
    const uint32_t reserved = isMakeUp && !player.today.signedIn ? 1 : 0;
    // On the 10th, with 8 sign-ins and none today, one day can be made up, as 8 + 1 is below 10. A
    // second is refused, since 9 + 1 is not, and the ninth place is followed by today's own
    // sign-in, for which 9 is still below 10.
    if (player.signIn.count + reserved >= signDay(*month, request.now())) return kNoSignInsLeft;
    if (Result refusal = payDiamonds(player, isMakeUp ? kMakeUpPrice : 0)) return refusal;
    if (!isMakeUp) player.today.signedIn = true;

    Reward reward(player);
    // The reward follows the number of sign-ins and not the date: the third sign-in takes entry 2,
    // whatever the day. The count goes up in the same step.
    if (Result refusal = reward.grant(entryAt(month->getDayDropItemId(), player.signIn.count++))) return refusal;
    countDeed(player, kTargetSignIn);
    // The client gets a single list: the new heroes if there are any, otherwise the equipment.
    request.out.u16List(reward.heroes.empty() ? reward.equipment : reward.heroes);
    return kOk;
}

Result claimTier(Request& request) {
    SignInMonth& signIn = request.player.signIn;
    const uint32_t index = request.in.u32();
    const SignRes* month = signMonth(request.now());
    // Without a record for the month the list is empty, so the next check refuses any index.
    const std::vector<Tier> tiers = month ? tiersOf(*month) : std::vector<Tier>();
    if (index >= tiers.size()) return kNotClaimable;
    if (signIn.count < tiers[index].signIns) return kTooFewSignIns;
    // The insertion is both the test and the mark: it fails when the tier has been claimed before.
    if (!signIn.claimedTiers.insert(index).second) return kAlreadyClaimed;
    return grantAndListIds(request, tiers[index].drops);
}

Goal::Status presentStatus(const Player& player, const OpenPresentRes& present) {
    // Asked first, since the login days of a claimed present stay reached and would make it look
    // claimable again.
    if (player.claimedPresents.contains(present.getResId())) return Goal::kClaimed;
    return player.loginDays >= present.getDay() ? Goal::kClaimable : Goal::kOpen;
}

Result listPresents(Request& request) {
    request.out.list(ResPool::getOpenPresentResPool()->getAll(),
                     [&](const OpenPresentRes* present) { request.out.u32(presentStatus(request.player, *present)); });
    return kOk;
}

Result claimPresent(Request& request) {
    const OpenPresentRes* present = ResPool::getOpenPresentResPool()->getRes(request.in.u32());
    // Only a present whose day has not come is refused here. A claimed one goes on to the
    // insertion below, which gives it its own answer.
    if (!present || presentStatus(request.player, *present) == Goal::kOpen) return kNotClaimable;
    if (!request.player.claimedPresents.insert(present->getResId()).second) return kAlreadyClaimed;
    return grantAndListIds(request, present->getDropItemId());
}

// A streak of 3 days gives 3 free spins, and one of 9 gives 4.
uint32_t freeSpinsFor(uint32_t loginStreak) {
    return std::min(loginStreak, kMaxFreeSpins);
}

uint32_t freeSpinsLeft(const Player& player) {
    const uint32_t granted = freeSpinsFor(player.loginStreak);
    // The inner minimum keeps the unsigned subtraction from wrapping when more spins were used
    // than the streak now grants.
    return granted - std::min(granted, player.today.freeSpins);
}

// The client is told the next prize beforehand. It stays fixed until paid, so asking again does not roll again.
Result sendWheel(Request& request) {
    Player& player = request.player;
    if (!player.hasWheelPrize) {
        // The slot is picked by weight but later indexes the drops, so the two lists of the wheel
        // must run in parallel.
        player.wheelSlot = static_cast<uint32_t>(request.random().pick(wheelLottery().weights));
        player.hasWheelPrize = true;
    }
    const uint32_t freeSpins = freeSpinsLeft(player);
    WireWriter& out = request.out;
    out.u32List(ResPool::getRotaryTableResPool()->getKey());
    // The third number is what the next day of the streak would bring: at a streak of 2 the client
    // reads 2, the spins left, and 3.
    out.u32(player.loginStreak).u32(freeSpins).u32(freeSpinsFor(player.loginStreak + 1));
    out.u32(freeSpins > 0 ? secondsUntil(player.spinFreeAt, request.now()) : 0).u32(player.wheelSlot);
    return kOk;
}

Result spin(Request& request) {
    Player& player = request.player;
    // A spin needs a prize that sendWheel has picked before, and each spin uses that prize up.
    if (!player.hasWheelPrize) return kNotClaimable;
    // A free spin that is still waiting for its time does not block the player: the spin then
    // costs a charm and leaves the free one untouched.
    if (freeSpinsLeft(player) > 0 && player.spinFreeAt <= request.now()) {
        ++player.today.freeSpins;
        player.spinFreeAt = request.now() + kFreeSpinInterval;
    } else if (!take(counter(player, kPropsLuckCharm), 1)) {
        return kNotClaimable;
    }
    // Clearing the mark makes the next sendWheel pick anew. The slot itself stays readable for the
    // payout below.
    player.hasWheelPrize = false;
    countDeed(player, kTargetWheelSpin);
    return payOut(request, {entryAt(wheelLottery().drops, player.wheelSlot)});
}

constexpr Handler<Request> kHandlers[] = {
    {kCmdGetSignInfor, sendSignIn},     {kCmdSignIn, signIn},
    {kCmdReceiveReward, claimTier},     {kCmdGetBeginPresent, listPresents},
    {kCmdReceivePresent, claimPresent}, {kCmdGetLuckRotary, sendWheel},
    {kCmdReceiveRotaryItem, spin},
};

}  // namespace

Handlers welfareCommands() {
    return kHandlers;
}

}  // namespace server
