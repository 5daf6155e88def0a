// Raising a hero's weapon and skills.
#include "config/ResPool.h"
#include "config/equip/SancResCfg.h"
#include "config/skill/SkillResCfg.h"
#include "server/commands/Families.h"
#include "server/rules/Inventory.h"
#include "server/rules/Missions.h"

namespace server {
namespace {

Result upgradeWeapon(Request& request) {
    const SancResCfg& rules = *ResPool::getSancResCfg();
    Player& player = request.player;
    const ItemId id = request.in.u16();
    const uint32_t levels = request.in.u32();
    OwnedHero* hero = entryIn(player.heroes, id);
    if (!hero) return kNoSuchHero;

    // Added in 64 bits, because the client chooses the number of levels. In 32 bits, level 5 plus
    // 4294967295 would wrap to 4 and slip under both limits below.
    const uint64_t target = uint64_t{hero->weaponLevel} + levels;
    // The order decides which refusal the client sees: a weapon already at the player's level is
    // reported as such even if its form is at the top too. Asking for no levels counts as being at
    // the top.
    if (hero->weaponLevel >= player.level) return kWeaponAtPlayerLevel;
    if (levels == 0 || target > rules.getMaxLv(hero->weaponForm)) return kWeaponAtTopLevel;
    if (target > player.level) return kWeaponAtPlayerLevel;
    // The price depends on the level being left, so the levels are paid one by one. Three levels
    // from 7 cost the prices of 7, 8 and 9 and end at 10.
    for (; hero->weaponLevel < target; ++hero->weaponLevel) {
        if (Result refusal = payCoins(player, rules.getUpgradeGold(hero->weaponLevel))) return refusal;
    }
    countDeed(player, MissionRes::kTargetSancUpgrade);
    request.out.u16(id).u32(hero->weaponLevel).u32(counter(player, kPropsCoin));
    return kOk;
}

Result evolveWeapon(Request& request) {
    const SancResCfg& rules = *ResPool::getSancResCfg();
    Player& player = request.player;
    const ItemId id = request.in.u16();
    OwnedHero* hero = entryIn(player.heroes, id);
    if (!hero) return kNoSuchHero;

    const uint32_t form = hero->weaponForm;
    // A reference, so the reply below shows what is left once take has had its share.
    uint32_t& stones = counter(player, kPropsEvolveStone);
    if (form >= kPeriodPerfect) return kWeaponAtTopLevel;
    // A form must be raised to its own top before the next one opens. Evolving keeps the level,
    // and upgradeWeapon then measures it against the new form's limit.
    if (hero->weaponLevel < rules.getMaxLv(form)) return kWeaponBelowTopLevel;
    if (!take(stones, rules.getEvolveStone(form))) return kTooFewEvolveStones;
    if (Result refusal = payCoins(player, rules.getEvolveCoin(form))) return refusal;

    countDeed(player, MissionRes::kTargetSancEvolve);
    // The form moves up here, after both payments have gone through, and the reply carries the new
    // one.
    request.out.u16(id).u32(++hero->weaponForm).u32(stones).u32(counter(player, kPropsCoin));
    return kOk;
}

Result upgradeSkill(Request& request) {
    const SkillResCfg& rules = *ResPool::getSkillResCfg();
    Player& player = request.player;
    const ItemId id = request.in.u16();
    const uint32_t slot = request.in.u32();
    OwnedHero* hero = entryIn(player.heroes, id);
    if (!hero) return kNoSuchHero;
    // The slot is checked against the count first, as it indexes the skill levels below.
    if (slot >= kSkillSlotCount || hero->quality < SkillResCfg::getSkillEnableQuality(slot)) return kLocked;

    const uint32_t level = hero->skillLevels[slot];
    if (level >= kSkillLv5) return kSkillAtTopLevel;
    // Every level has its own kind of scroll: leaving level 2 takes the counter at kPropsScroll +
    // 2. The check above keeps the sum within the scrolls.
    uint32_t& scrolls = counter(player, kPropsScroll + level);
    if (!take(scrolls, rules.getUpgradeScroll(level))) return kTooFewScrolls;
    if (Result refusal = payCoins(player, rules.getUpgradeCoin(level))) return refusal;

    countDeed(player, kTargetSkillUpgrade);
    request.out.u16(id).u32(slot).u32(++hero->skillLevels[slot]);
    // The old level tells which kind of scroll the count after it belongs to.
    request.out.u32(level).u32(scrolls).u32(counter(player, kPropsCoin));
    return kOk;
}

constexpr Handler<Request> kHandlers[] = {
    {kCmdSancUpgrade, upgradeWeapon},
    {kCmdSancEvolve, evolveWeapon},
    {kCmdSkillUpgrade, upgradeSkill},
};

}  // namespace

Handlers weaponAndSkillCommands() {
    return kHandlers;
}

}  // namespace server
