/*
 * Sends the hero, fragment, weapon and skill commands and applies their replies to the local pools
 * and the player's totals. Where a reply does not repeat what its request named, such as the
 * heroes spent, the request leaves it in NetDataPool under its command code and the handler pops
 * it from there, so both must use the same code and layout. Fields are read from one reader in
 * wire order, so no read can be moved or skipped. A callback that returns false on a hero it
 * cannot store, or on a value out of range, does so before it touches the player's totals.
 */
#include "control/MainControl.h"

#include <algorithm>

#include "config/ResPool.h"
#include "config/hero/HeroResCfg.h"
#include "control/protocol/NetDataPool.h"
#include "control/protocol/Reply.h"
#include "control/protocol/Request.h"
#include "control/protocol/Rewards.h"
#include "model/player/GMPlayer.h"
#include "model/pool/FragmentPool.h"
#include "model/pool/HeroPool.h"
#include "model/pool/PropsPool.h"

using namespace reply;

namespace {

using IdList = MainControl::IdList;

// A stack of fragments is kept, and sent, as its kind, its quality and its count.
constexpr size_t kStackFields = 3;

// The field order is shared three ways: stacksOf reads it back, and the refine and synth requests
// send the same list as it stands.
void appendStack(IdList& fields, const Fragment& stack) {
    fields.insert(fields.end(), {stack.getResId(), stack.getQuality(), stack.getCount()});
}

// Undoes appendStack. Fields {101, 2, 30, 900, 0, 5} give two stacks, with counts 30 and 5. An
// empty list gives no stacks, and a tail of fewer than three fields is left out.
std::vector<Fragment> stacksOf(const IdList& fields) {
    std::vector<Fragment> stacks;
    for (size_t i = 0; i + kStackFields <= fields.size(); i += kStackFields) {
        stacks.emplace_back(fields[i], HeroQuality{fields[i + 1]}, fields[i + 2]);
    }
    return stacks;
}

// The server charges what the compose box named: coins for the whole stack the hero came from, before it shrinks.
uint32_t composeCost(const Fragment& spent) {
    FragmentPool* pool = FragmentPool::getFragPool();
    const Fragment* stack = rewards::isUniversal(spent) ? pool->getUniversalFrag() : pool->findFragment(spent);
    // A stack that is not held is priced as a count of 0. With 80 held and 30 spent, the price
    // looked up is the one for 80.
    const uint32_t stackCount = stack ? stack->getCount() : 0;
    return static_cast<uint32_t>(ResPool::getHeroResCfg()->getCompCoinCount(stackCount));
}

// addHero answers 0 for success; this turns it into the true that the callbacks return.
bool storeHero(Hero* hero) {
    return HeroPool::getHeroPool()->addHero(hero) == 0;
}

// The player's own record and the pool both know the hero by id, so both must let go of it.
void loseHeroes(const IdList& ids) {
    for (const uint32_t id : ids) {
        player()->deleteHero(id);
        HeroPool::getHeroPool()->deleteHero(id);
    }
}

// Null when the hero is not owned.
Hero* readOwnedHero(Reader* reader) {
    return HeroPool::getHeroPool()->getHeroInfo(readItemId(reader));
}

// Null when the hero is not owned. The item id is consumed either way, so the fields after it
// still line up.
Sanctity* readOwnedWeapon(Reader* reader) {
    const Hero* hero = readOwnedHero(reader);
    return hero ? hero->getSanctity() : nullptr;
}

}  // namespace

int MainControl::getPageHeroInfo(uint32_t first, uint32_t count) {
    return Request(kCmdPageHeroInfo).u32(first).u32(count).send();
}

// Pages add up in the pool: nothing is cleared here, unlike the fragment list below.
int MainControl::handleGetPageHeroInfo(Reader* reader) {
    return handle(kCmdPageHeroInfo, reader,
                  [&] { return forEach(reader, [&] { return storeHero(processHeroInfo(reader)); }); });
}

int MainControl::getFragmentInfo() {
    return Request(kCmdGetFragmentInfo).send();
}

int MainControl::handleGetFragmentInfo(Reader* reader) {
    return handle(kCmdGetFragmentInfo, reader, [&] {
        FragmentPool* pool = FragmentPool::getFragPool();
        pool->clear();
        // The universal stack comes first, ahead of the counted list, and only its count is kept.
        // Read as part of the list, it would shift every stack after it.
        pool->setUniversalFragCount(processFragmentInfo(reader)->getCount());
        forEach(reader, [&] { pool->addFragment(processFragmentInfo(reader)); });
    });
}

int MainControl::postHeroUpgrade(uint32_t heroId, const IdList& materials) {
    NetDataPool::pushList(kCmdHeroUpgrade, materials);
    return Request(kCmdHeroUpgrade).itemId(heroId).itemIdList(materials).send();
}

int MainControl::handlePostHeroUpgrade(Reader* reader) {
    // Popped outside the callback, so the list is taken even if the callback does not run and
    // cannot be mistaken for that of a later upgrade.
    const IdList materials = NetDataPool::popList(kCmdHeroUpgrade);
    return handle(kCmdHeroUpgrade, reader, [&] {
        const uint32_t coins = readU32(reader);
        // The upgraded hero is stored before the materials go. If that fails, the callback ends
        // with nothing deleted and the coins unchanged.
        if (!storeHero(processHeroInfo(reader))) return false;
        loseHeroes(materials);
        player()->setCoinSum(coins);
        return true;
    });
}

int MainControl::postHeroEvolve(uint32_t heroId, const IdList& materials) {
    NetDataPool::pushList(kCmdHeroEvolve, materials);
    return Request(kCmdHeroEvolve).itemId(heroId).itemIdList(materials).send();
}

int MainControl::handlePostHeroEvolve(Reader* reader) {
    const IdList materials = NetDataPool::popList(kCmdHeroEvolve);
    return handle(kCmdHeroEvolve, reader, [&] {
        // Both totals come before the hero on the wire, so they are held in locals until the hero
        // has been stored.
        const uint32_t coins = readU32(reader);
        const uint32_t souls = readU32(reader);
        if (!storeHero(processHeroInfo(reader))) return false;
        player()->setCoinSum(coins);
        player()->setSoul(souls);
        loseHeroes(materials);
        return true;
    });
}

int MainControl::postHeroDecomp(uint32_t heroId) {
    return Request(kCmdHeroDecomp).itemId(heroId).send();
}

int MainControl::handlePostHeroDecomp(Reader* reader) {
    return handle(kCmdHeroDecomp, reader, [&] {
        const uint32_t heroId = readItemId(reader);
        // The count is a gain added to what is held, not a new total. The reply itself names the
        // hero taken apart, so the request keeps nothing in NetDataPool.
        FragmentPool::getFragPool()->addUniversalFrag(processFragmentInfo(reader)->getCount());
        loseHeroes({heroId});
    });
}

int MainControl::postHeroRefin(const IdList& heroes) {
    NetDataPool::pushList(kCmdHeroRefin, heroes);
    return Request(kCmdHeroRefin).itemIdList(heroes).send();
}

int MainControl::handlePostHeroRefin(Reader* reader) {
    const IdList heroes = NetDataPool::popList(kCmdHeroRefin);
    return handle(kCmdHeroRefin, reader, [&] {
        player()->setSoul(readU32(reader));
        loseHeroes(heroes);
    });
}

int MainControl::postFragmentRefin(const std::vector<Fragment>& fragments) {
    IdList fields;
    for (const Fragment& stack : fragments) appendStack(fields, stack);
    NetDataPool::pushList(kCmdFragmentRefin, fields);
    // The leading number counts stacks, not fields: two stacks send 2 and then six numbers.
    return Request(kCmdFragmentRefin).u32(fragments.size()).u32s(fields).send();
}

int MainControl::handlePostFragmentRefin(Reader* reader) {
    const auto stacks = stacksOf(NetDataPool::popList(kCmdFragmentRefin));
    return handle(kCmdFragmentRefin, reader, [&] {
        player()->setSoul(readU32(reader));
        for (const Fragment& stack : stacks) FragmentPool::getFragPool()->reduceFragment(&stack);
    });
}

// Always two stacks, main first and universal second, so no count is sent. The handler relies on
// this order when it takes the front and the back.
int MainControl::postHeroSynth(const Fragment& main, const Fragment& universal) {
    IdList fields;
    appendStack(fields, main);
    appendStack(fields, universal);
    NetDataPool::pushList(kCmdHeroSynth, fields);
    return Request(kCmdHeroSynth).u32s(fields).send();
}

int MainControl::handlePostHeroSynth(Reader* reader) {
    const auto spent = stacksOf(NetDataPool::popList(kCmdHeroSynth));
    return handle(kCmdHeroSynth, reader, [&] {
        if (!rewards::gainHero(processHeroInfo(reader))) return false;
        // With nothing kept from the request there is nothing to charge, but the hero just gained
        // stays.
        if (spent.empty()) return true;
        const uint32_t coins = player()->getCoinSum();
        // The reply brings no coin total, so the cost is worked out here, and before the stacks
        // are reduced below, as it depends on their size. The coins are unsigned: with 500 held
        // and a cost of 800, the smaller value is taken off and 0 is left instead of a wrapped
        // number.
        player()->setCoinSum(coins - std::min(coins, composeCost(spent.front())));
        FragmentPool* pool = FragmentPool::getFragPool();
        // When the main stack is itself universal, its count alone is taken off and the second
        // stack is ignored.
        if (rewards::isUniversal(spent.front())) {
            pool->reduceUniversalFrag(spent.front().getCount());
        } else {
            pool->reduceFragment(&spent.front());
            pool->reduceUniversalFrag(spent.back().getCount());
        }
        return true;
    });
}

int MainControl::sellHero(const IdList& heroes) {
    NetDataPool::pushList(kCmdSellHero, heroes);
    return Request(kCmdSellHero).itemIdList(heroes).send();
}

int MainControl::handleSellHero(Reader* reader) {
    const IdList heroes = NetDataPool::popList(kCmdSellHero);
    return handle(kCmdSellHero, reader, [&] {
        PropsPool::getPropsPool()->setPlayerProperty(kPropsCoin, readU32(reader));
        for (const uint32_t id : heroes) {
            player()->deleteHeroInAllHero(id);
            HeroPool::getHeroPool()->deleteHero(id);
        }
    });
}

int MainControl::postHeroProtect(uint32_t heroId, bool protect) {
    // The flag is stored as 0 or 1 behind the id, which the handler reads back as the front and
    // the back of the list.
    NetDataPool::pushList(kCmdHeroProtect, {heroId, protect});
    return Request(kCmdHeroProtect).itemId(heroId).u32(protect).send();
}

int MainControl::handlePostHeroProtect(Reader* reader) {
    const IdList kept = NetDataPool::popList(kCmdHeroProtect);
    return handle(kCmdHeroProtect, reader, [&] {
        Hero* hero = kept.empty() ? nullptr : HeroPool::getHeroPool()->getHeroInfo(kept.front());
        if (!hero) return;
        kept.back() ? hero->protect() : hero->unprotect();
    });
}

int MainControl::postSancUpgrade(uint32_t heroId, uint32_t levels) {
    NetDataPool::pushUInt(kCmdSancUpgrade, levels);
    return Request(kCmdSancUpgrade).itemId(heroId).u32(levels).send();
}

int MainControl::handlePostSancUpgrade(Reader* reader) {
    const uint32_t levels = NetDataPool::popUInt(kCmdSancUpgrade);
    const auto apply = [&] {
        Sanctity* weapon = readOwnedWeapon(reader);
        // Read even when there is no weapon to set, or the coin total below would take the level's
        // value.
        const uint32_t level = readU32(reader);
        if (weapon) weapon->setLv(level);
        player()->setCoinSum(readU32(reader));
    };
    // The callback has no use for the level count; handle gets its address, so the local has to
    // live until the call returns.
    return handle(kCmdSancUpgrade, reader, apply, &levels);
}

int MainControl::postSancEvolve(uint32_t heroId) {
    return Request(kCmdSancEvolve).itemId(heroId).send();
}

int MainControl::handlePostSancEvolve(Reader* reader) {
    return handle(kCmdSancEvolve, reader, [&] {
        Sanctity* weapon = readOwnedWeapon(reader);
        const uint32_t form = readU32(reader);
        // Checked before the cast, so no SancPeriod is made from a number outside its range.
        if (form >= kSancPeriodCount) return false;
        if (weapon) weapon->setPeriod(SancPeriod{form});
        player()->setEvolveStone(readU32(reader));
        player()->setCoinSum(readU32(reader));
        return true;
    });
}

int MainControl::postSkillUpgrade(uint32_t heroId, uint32_t slot) {
    return Request(kCmdSkillUpgrade).itemId(heroId).u32(slot).send();
}

int MainControl::handlePostSkillUpgrade(Reader* reader) {
    return handle(kCmdSkillUpgrade, reader, [&] {
        const Hero* hero = readOwnedHero(reader);
        // Each field gets a statement of its own, which fixes the order of the reads.
        const uint32_t slot = readU32(reader);
        const uint32_t level = readU32(reader);
        const uint32_t scrollLevel = readU32(reader);
        // All three numbers are checked before one of them becomes a slot or a level, so a bad
        // reply changes neither the skill nor the totals.
        if (slot >= kSkillSlotCount || level >= kSkillLevelCount || scrollLevel >= kSkillLevelCount) return false;
        if (Skill* skill = hero ? hero->getSkill(SkillRef{slot}) : nullptr) {
            skill->setLevel(SkillLevel{level});
            skill->freshFightProperty(hero);
        }
        // Scrolls are counted per level: this sets the total for the level named in the reply, and
        // runs even if the hero is not owned.
        player()->setScroll(SkillLevel{scrollLevel}, readU32(reader));
        player()->setCoinSum(readU32(reader));
        return true;
    });
}
