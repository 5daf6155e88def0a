// The campaign. Battles are fought, and their drops rolled, on the device; the server keeps the books.
#include "config/story/SectionRes.h"
#include "config/story/StoryResCfg.h"
#include "server/commands/Families.h"
#include "server/rules/Calendar.h"
#include "server/rules/Campaign.h"
#include "server/rules/Configuration.h"
#include "server/rules/Inventory.h"
#include "server/rules/Missions.h"
#include "server/rules/Progress.h"
#include "server/rules/Reward.h"
#include "server/zone/Records.h"

namespace server {
namespace {

constexpr uint32_t kMaxSweeps = 100;

const StoryResCfg& rules() {
    return *ResPool::getStoryResCfg();
}

Result listOpenStories(Request& request, StoryType type) {
    const Player& player = request.player;
    WireWriter& out = request.out;
    out.list(openStories(player, type), [&](uint32_t story) {
        out.u32(story).list(sectionsOf(story), [&](uint32_t section) {
            out.u32(section).u32(countIn(player.stars, section));
            if (type == kStoryExpert) out.u32(triesLeft(player, type, section));
        });
    });
    return kOk;
}

Result listNormalStories(Request& request) {
    return listOpenStories(request, kStoryNormal);
}

Result listExpertStories(Request& request) {
    return listOpenStories(request, kStoryExpert);
}

Result listActivityStories(Request& request) {
    const Time now = request.now();
    // Never 0, which would have the client ask again at once.
    const uint32_t minutesLeft = minutesUntil(now + Date(now).secondsToNextDay, now);
    WireWriter& out = request.out;
    out.list(storiesOf(kStoryActivity), [&](uint32_t story) {
        out.u32(story).u32(isActivityOpen(story, now)).u32(minutesLeft).list(sectionsOf(story), [&](uint32_t section) {
            out.u32(section).u32(triesPerDay(kStoryActivity)).u32(triesLeft(request.player, kStoryActivity, section));
        });
    });
    return kOk;
}

// Only a friend, or a stranger whom this server offered for it, lends a hero. Anyone else still lets the battle go on.
bool mayAssist(const Player& player, UserId assist) {
    return player.friends.contains(assist) || holds(player.offeredStrangers, assist);
}

// A lost battle is never reported, so a new one simply replaces the one that is open. That one may never have been
// fought, as behind a refused lineup, so the stranger who was lent to it, and earned nothing, may lend to this one
// while his offer stands. A friend lent to it lends again only while he is a friend.
Result beginBattle(Request& request) {
    Player& player = request.player;
    request.in.u32();  // the story's type, which its id implies
    Battle battle{player.battle.id + 1, true, request.in.u32(), request.in.u32(), request.in.u32()};
    if (Result refusal = checkEntry(player, battle.story, battle.section, 1, request.now())) return refusal;

    const Battle& replaced = player.battle;
    const bool offeredBefore = replaced.isOpen && replaced.isAssistOffered && battle.assist == replaced.assist;
    if (!offeredBefore && !mayAssist(player, battle.assist)) battle.assist = 0;
    if (battle.assist != 0) {
        battle.assistLent = player.friends.contains(battle.assist) ? Battle::kLentAsFriend : Battle::kLentAsStranger;
    }
    battle.isAssistOffered = battle.assistLent == Battle::kLentAsStranger;
    battle.standIn = fightsFirstWinStandIn(player) ? Battle::kFirstWinStandIn : Battle::kNoStandIn;
    player.battle = battle;
    std::erase(player.offeredStrangers, battle.assist);
    request.out.u32(battle.id);
    return kOk;
}

std::vector<ReportedDrop> readDrops(WireReader& in) {
    std::vector<ReportedDrop> drops(in.count(2 * sizeof(uint32_t)));
    for (ReportedDrop& drop : drops) drop = {in.u32(), in.u32()};
    return drops;
}

// The whole report is refused unless the sections fought can have yielded all of it.
Result grantReportedDrops(WireReader& in, std::span<const uint32_t> sections, uint32_t runs, Reward& reward) {
    const std::vector<ReportedDrop> drops = readDrops(in);
    if (!mayHaveDropped(sections, runs, drops)) return kBadBattleResult;
    for (const ReportedDrop& drop : drops) {
        Result result = drop.amount == 0 ? kOk : reward.grant(drop.id, drop.amount);
        if (result != kOk) return result == kFailed ? kBadBattleResult : result;
    }
    return kOk;
}

// Takes the cost of won runs and pays their fixed rewards. With no payments, stamina spent is what earns VIP levels.
void settleRuns(Player& player, uint32_t story, uint32_t sectionId, uint32_t runs, uint32_t friendPoints) {
    const SectionRes& section = *ResPool::getSectionResPool()->getRes(sectionId);
    const StoryType type = storyType(story);
    const uint32_t points = section.getNeedStrength() * runs;

    uint32_t& stamina = counter(player, kPropsStrength);
    stamina -= std::min(stamina, points * kStaminaPerPoint);
    if (type != kStoryNormal) player.today.sectionRuns[sectionId] += runs;
    credit(player.vipExp, points);
    credit(counter(player, kPropsCoin), uint64_t{section.getCoin()} * runs);
    credit(player.friendPoints, uint64_t{friendPoints} * runs);
    gainExp(player, uint64_t{section.getExp()} * runs);
    countDeed(player, MissionRes::kTargetNormalBattle + uint32_t{type}, runs);
}

// The totals leave out diamonds: the client subtracts a sweep's price from its own balance after this reply.
void writeOutcome(WireWriter& out, const Reward& reward) {
    Counts totals;
    for (PropsType type : {kPropsCoin, kPropsStrength, kPropsHeroBag, kPropsEquBag}) {
        totals[propsId(type)] = counter(reward.player(), type);
    }
    writeStatus(out, reward.player());
    writeReward(out, reward);
    writeCounts(out, totals);
}

uint32_t assistPoints(const Player& player, const Battle& battle) {
    if (battle.assist == 0) return 0;
    // As the client saw him when the battle began; a battle stored by an earlier version pays as the friendship stands.
    const bool isFriend = battle.assistLent == Battle::kLentUntold ? player.friends.contains(battle.assist)
                                                                   : battle.assistLent == Battle::kLentAsFriend;
    return isFriend ? rules().getFriendPoint() : rules().getStrangerPoint();
}

Result endBattle(Request& request) {
    Player& player = request.player;
    Battle& battle = player.battle;
    const uint32_t id = request.in.u32();
    const bool isWon = request.in.u32() != 0;
    const uint32_t stars = request.in.u32();
    // A win earns at least one star, and one without would leave the section unpassed, to be won again as a first time.
    const bool isStarred = stars <= StoryResCfg::getMaxStar() && (stars > 0 || !isWon);
    if (!battle.isOpen || id != battle.id || !isStarred) return kBadBattleResult;
    // The tables may have changed since the battle began.
    if (!ResPool::getSectionResPool()->getRes(battle.section) || storyType(battle.story) == kStoryNone) return kFailed;
    battle.isOpen = false;

    Reward reward(player, request.random());
    if (isWon) {
        if (Result refusal = checkCost(player, battle.story, battle.section, 1)) return refusal;
        const std::vector<uint32_t> fought = foughtSections(player, battle);
        if (Result refusal = grantReportedDrops(request.in, fought, 1, reward)) return refusal;
        settleRuns(player, battle.story, battle.section, 1, assistPoints(player, battle));
        passSection(player, battle.story, battle.section, stars);
        if (battle.assist != 0) countDeed(player, MissionRes::kTargetAssistedBattle);
    }
    writeOutcome(request.out, reward);
    return kOk;
}

bool maySweep(const Player& player) {
    return vipLevel(player) > 0 && isUnlocked(player, UnlockFunctionRes::kFunctionSweep);
}

Result beginSweep(Request& request) {
    request.out.u32(freeSweepsLeft(request.player));
    return maySweep(request.player) ? kOk : kLocked;
}

Result endSweep(Request& request) {
    Player& player = request.player;
    request.in.u32();  // the story's type, which its id implies
    const uint32_t story = request.in.u32();
    const uint32_t section = request.in.u32();
    const uint32_t runs = request.in.u32();
    if (runs == 0 || runs > kMaxSweeps) return kFailed;
    if (!maySweep(player) || countIn(player.stars, section) < StoryResCfg::getMaxStar()) return kLocked;
    if (Result refusal = checkEntry(player, story, section, runs, request.now())) return refusal;

    const uint32_t freeRuns = std::min(runs, freeSweepsLeft(player));
    if (Result refusal = payDiamonds(player, uint64_t{rules().getSweepDiamondNum()} * (runs - freeRuns)))
        return refusal;
    player.today.freeSweeps += freeRuns;

    Reward reward(player, request.random());
    if (Result refusal = grantReportedDrops(request.in, std::span(&section, 1), runs, reward)) return refusal;
    settleRuns(player, story, section, runs, rules().getFriendPoint());
    writeOutcome(request.out, reward);
    return kOk;
}

constexpr Handler<Request> kHandlers[] = {
    {kCmdGetNormalStoryStatus, listNormalStories},
    {kCmdGetExpertStoryStatus, listExpertStories},
    {kCmdGetActivityStoryStatus, listActivityStories},
    {kCmdBattleBegin, beginBattle},
    {kCmdBattleEnd, endBattle},
    {kCmdSweepBegin, beginSweep},
    {kCmdSweepEnd, endSweep},
};

}  // namespace

Handlers storyCommands() {
    return kHandlers;
}

}  // namespace server
