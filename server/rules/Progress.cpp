/*
 * Creates players and keeps their level, stamina and daily state in step with the configuration
 * and the clock. catchUp brings a player up to a given moment, and noteVisit records that he came;
 * newPlayer ends with both. Bag sizes change with the level through setLevel, which gainExp calls
 * for each level won. The VIP level is not stored but worked out from the VIP experience whenever
 * it is needed.
 */
#include "server/rules/Progress.h"

#include "config/hero/HeroResCfg.h"
#include "config/player/PlayerResCfg.h"
#include "config/shop/MallRes.h"
#include "config/shop/VIPRes.h"
#include "config/story/LineupResCfg.h"
#include "config/story/StoryResCfg.h"
#include "server/rules/Calendar.h"
#include "server/rules/Configuration.h"
#include "server/rules/Inventory.h"
#include "server/rules/Missions.h"
#include "stage/base/Utf8.h"

namespace server {
namespace {

constexpr uint32_t kSpareCoins = 10000;
constexpr uint32_t kSpareSouls = 50;
constexpr uint32_t kStartingDiamonds = 200;
constexpr uint32_t kStartingFriendPoints = 200;

constexpr size_t kMaxNameLength = 16;
// Both ends of each range belong to it.
constexpr std::pair<char32_t, char32_t> kNameCharacters[] = {
    {'0', '9'},       {'A', 'Z'},       {'_', '_'},       {'a', 'z'},
    {0x2E80, 0x2FDF}, {0x2FF0, 0x9FBF}, {0xAC00, 0xD7AF}, {0xF900, 0xFAFF},
};

// The table has no row for level 0.
const VIPRes* vipRow(uint32_t level) {
    for (const VIPRes* row : ResPool::getVIPResPool()->getAll()) {
        if (row->getLevel() == level) return row;
    }
    return nullptr;
}

void regenerateStamina(Player& player, Time now) {
    uint32_t& stamina = counter(player, kPropsStrength);
    if (stamina > maxStamina()) {
        // As on the client, only whole points are kept above the maximum.
        stamina -= stamina % kStaminaPerPoint;
    } else {
        // One part comes back each second, so a point takes 300 seconds. The subtraction cannot
        // wrap, as stamina is at most the maximum here.
        stamina += std::min(secondsUntil(now, player.staminaAt), maxStamina() - stamina);
    }
    // Moves on even when nothing was added, so time spent at or above the maximum is not credited
    // later.
    player.staminaAt = now;
}

void startDay(Player& player, int64_t day) {
    // Replaces the whole record, which puts the day's other counts back to their defaults.
    player.today = {.day = day};
    // Players at VIP level 0 get the allowances of level 1.
    if (const VIPRes* vip = vipRow(std::max(vipLevel(player), 1u))) {
        counter(player, kPropsSendStrength) = vip->getSendStrengthCount();
        counter(player, kPropsStrengthMail) = vip->getRecStrengthCount();
    }
    counter(player, kPropsActivePoint) = 0;
    std::erase_if(player.purchases, [](const auto& entry) {
        const MallRes* goods = ResPool::getMallResPool()->getRes(entry.first);
        // Purchases with another supply cycle are kept; those whose goods have left the table are
        // dropped.
        return !goods || goods->getSupplyCycle() == MallRes::kSupplyDaily;
    });
    resetDailyMissions(player);
}

bool meets(const Player& player, const UnlockFunctionRes::Condition& condition) {
    auto [type, value] = condition;
    switch (type) {
        case UnlockFunctionRes::kUnlockByLevel: return player.level >= value;
        case UnlockFunctionRes::kUnlockByVip: return vipLevel(player) >= value;
        case UnlockFunctionRes::kUnlockBySection: return countIn(player.stars, value) > 0;
        default: return false;
    }
}

}  // namespace

Player newPlayer(UserId id, const std::string& name, uint32_t heroKind, Time now) {
    const HeroResCfg& heroRules = *ResPool::getHeroResCfg();
    const LineupResCfg& formations = *ResPool::getLineupResCfg();
    const HeroEvolveCfg& firstEvolution = evolutionStep(kQualityGreen, 0);
    // The cost of raising a hero from level 1 to the highest level that the green stage allows.
    const uint32_t firstUpgrade =
        heroRules.getHeroUpgradeCoin(heroRules.getHeroUpgradeToExp(1, firstEvolution.getMaxLv()));

    Player player{.id = id, .name = name};
    player.team = {*addHero(player, {heroKind, kQualityGreen})};
    // Copies the team, so the team has to be filled first.
    player.placement = {formations.getNormalLineupResId(), player.team};
    player.formationLevels[formations.getDefineLineupResId()] = 0;
    player.souls = firstEvolution.getSoul() + kSpareSouls;
    player.friendPoints = kStartingFriendPoints;
    counter(player, kPropsCoin) = firstUpgrade + firstEvolution.getCoin() + kSpareCoins;
    counter(player, kPropsDiamond) = kStartingDiamonds;
    counter(player, kPropsStrength) = maxStamina();
    counter(player, kPropsHeroBag) = levelRow(1).getHeroBag();
    counter(player, kPropsEquBag) = levelRow(1).getItemBag();
    // Follows the stamina setting: at the maximum nothing is added, however long ago the default
    // time of the last regeneration lies.
    catchUp(player, now);
    noteVisit(player, now);
    return player;
}

bool isLegalName(const std::string& name) {
    // The limit counts characters, not bytes: 16 CJK characters of three bytes each take 48 bytes
    // and still pass.
    std::u32string characters = stage::utf8::decode(name);
    return !characters.empty() && characters.size() <= kMaxNameLength &&
           std::ranges::all_of(characters, [](char32_t character) {
               return std::ranges::any_of(kNameCharacters, [&](const auto& range) {
                   return range.first <= character && character <= range.second;
               });
           });
}

std::string inviteCode(UserId id) {
    return "hh" + std::to_string(id);
}

void setLevel(Player& player, uint32_t level) {
    const PlayerLevelRes& from = levelRow(player.level);
    const PlayerLevelRes& to = levelRow(level);
    auto resize = [&](PropsType bag, uint32_t oldBase, uint32_t newBase) {
        // What exceeds the old base was bought and is put on top of the new one: 60 places with
        // bases 50 and 55 become 65. A bag smaller than its old base counts as that base, which
        // keeps the subtraction from wrapping.
        counter(player, bag) = std::max(counter(player, bag), oldBase) - oldBase + newBase;
    };
    resize(kPropsHeroBag, from.getHeroBag(), to.getHeroBag());
    resize(kPropsEquBag, from.getItemBag(), to.getItemBag());
    player.level = level;
}

void gainExp(Player& player, uint64_t exp) {
    credit(player.exp, exp);
    const uint32_t top = topLevel();
    // The row of the present level holds the price of the next. With prices of 100 and 120, 250
    // experience lifts a player from level 1 to 3 and leaves 30. The level is compared first, so
    // nothing is taken at the top.
    while (player.level < top && take(player.exp, levelRow(player.level).getExp())) {
        setLevel(player, player.level + 1);
        // The award is that of the level just reached, turned from points into parts. It may lift
        // stamina above the maximum.
        credit(counter(player, kPropsStrength), uint64_t{levelRow(player.level).getStrengthAward()} * kStaminaPerPoint);
    }
    // Matters at the top level, where experience would otherwise pile up without end.
    player.exp = std::min(player.exp, levelRow(player.level).getExp());
}

uint32_t vipLevel(const Player& player) {
    uint32_t level = 0;
    for (const VIPRes* row : ResPool::getVIPResPool()->getAll()) {
        // All rows are compared, so their order in the table does not matter.
        if (player.vipExp >= row->getRechargeNum()) level = std::max(level, row->getLevel());
    }
    return level;
}

uint32_t vipThreshold(uint32_t level) {
    uint32_t threshold = 0;
    for (const VIPRes* row : ResPool::getVIPResPool()->getAll()) {
        // A level without a row of its own gets the highest threshold among the levels below it.
        if (row->getLevel() <= level) threshold = std::max(threshold, row->getRechargeNum());
    }
    return threshold;
}

uint32_t maxStamina() {
    // The client keeps the maximum in 16 bits.
    constexpr uint32_t kMostPoints = UINT16_MAX / kStaminaPerPoint;
    // Capped in points before multiplying: 65535 / 300 gives 218 points, or 65400 parts, which
    // fits and stays a whole number of points.
    return std::min(ResPool::getPlayerResCfg()->getBaseStrength(), kMostPoints) * kStaminaPerPoint;
}

uint32_t freeSweepsPerDay(const Player& player) {
    const StoryResCfg& rules = *ResPool::getStoryResCfg();
    return rules.getFreeSweepNum() + entryAt(rules.getVipAddSweepNum(), vipLevel(player));
}

uint32_t freeSweepsLeft(const Player& player) {
    uint32_t perDay = freeSweepsPerDay(player);
    // The smaller of the two is subtracted so that the result stops at 0 if the allowance has
    // shrunk below what was used.
    return perDay - std::min(perDay, player.today.freeSweeps);
}

bool isUnlocked(const Player& player, UnlockFunctionRes::FunctionType function) {
    bool isOpen = true;
    for (const UnlockFunctionRes* row : ResPool::getUnlockResPool()->getAll()) {
        if (row->getFunctionType() != function) continue;
        // One fulfilled condition is enough, and a row without conditions keeps the function
        // closed. If several rows name the function, the last decides; if none does, it is open.
        isOpen = std::ranges::any_of(row->getDesVet(), [&](const auto& condition) { return meets(player, condition); });
    }
    return isOpen;
}

void catchUp(Player& player, Time now) {
    const Date date(now);
    regenerateStamina(player, now);
    // Any other day number starts a new day, even an earlier one.
    if (player.today.day != date.dayNumber) startDay(player, date.dayNumber);
    if (player.signIn.month != date.monthNumber) player.signIn = {.month = date.monthNumber};

    auto hasExpired = [now](const auto& entry) { return entry.second.expiresAt <= now; };
    std::erase_if(player.staminaMails, hasExpired);
    std::erase_if(player.systemMails, hasExpired);
}

void noteVisit(Player& player, Time now) {
    const int64_t daysAway = Date(now).dayNumber - Date(player.seenAt).dayNumber;
    if (daysAway > 0 || player.loginDays == 0) {
        ++player.loginDays;
        // A visit on the very next day extends the streak, and a longer gap starts it again at 1.
        // Further visits on the same day change only seenAt.
        player.loginStreak = daysAway == 1 ? player.loginStreak + 1 : 1;
    }
    player.seenAt = now;
}

}  // namespace server
