// Drops: rolling those of a sweep, and the pictures and names under which the screens show them.
#include "control/GameControl.h"

#include <random>

#include "config/ResPool.h"
#include "config/drop/ConsumeRes.h"
#include "config/drop/DropConsumeRes.h"
#include "config/drop/GifBagRes.h"
#include "config/drop/PresentRes.h"
#include "config/pool/ResIdCfgPool.h"
#include "config/story/MonsterRes.h"
#include "config/story/SectionRes.h"
#include "config/story/StoryResCfg.h"
#include "config/story/TroopRes.h"
#include "control/game/Shortcuts.h"
#include "framework/RZEngine.h"
#include "model/battle/BattleStatus.h"
#include "model/battle/DropItemInfor.h"
#include "model/battle/SweepStatus.h"
#include "model/pool/PropsPool.h"
#include "stage/base/Log.h"

using namespace shortcuts;

namespace {

constexpr const char* kItemFrame = "UIEquipRes/tongyongkuang1.png";
constexpr const char* kFragmentMark = "UIHeroRes/suipiankuang.png";
// The bound itself is never rolled, as getRandomValue leaves out its upper end: rolls run from 0
// to 9998.
constexpr uint32_t kRollLimit = 9999;

ResItemType typeOf(uint32_t id) {
    return ResPool::getResIdCfgPool()->getResType(id);
}

// The types for which the screens take picture and name from DropItemInfor. A new drop type has to
// be added here and to the switch in getDropItem.
bool isDrop(ResItemType type) {
    return type == kResDropHero || type == kResDropFrag || type == kResDropEqu || type == kResDropConsume ||
           type == kResDropEquFrag;
}

// Empty for an id that is neither a drop nor something that a drop names.
std::string pictureOf(uint32_t id) {
    if (isDrop(typeOf(id))) return DropItemInfor(id).getImageName();
    if (const ConsumeRes* res = ResPool::getConsumeResPool()->getRes(id)) return res->getImageName();
    if (const GifBagRes* res = ResPool::getGifBagResPool()->getRes(id)) return res->getImage();
    if (const PresentRes* res = ResPool::getPresentResPool()->getRes(id)) return res->getImage();
    return {};
}

// The monster's drops lie side by side from 0, each as wide as its weight. A roll beyond them drops nothing.
void addDropHitBy(uint32_t roll, const MonsterRes& monster, BattleStatus& battle) {
    const auto& ids = monster.getDropItemList();
    const auto& amounts = monster.getPerItemAmountList();
    const auto& weights = monster.getPerItemWeightList();
    // With weights 3000 and 2000, rolls 0 to 2999 take the first item, 3000 to 4999 the second,
    // and 5000 upwards nothing. The sum is kept in 64 bits so that large weights do not wrap it.
    uint64_t edge = 0;
    // The three lists belong together by index, so the shortest one sets the end and an incomplete
    // entry is ignored.
    for (size_t i = 0; i < std::min({ids.size(), amounts.size(), weights.size()}); ++i) {
        edge += weights[i];
        // The first stretch that holds the roll ends the search, so a monster drops at most one
        // item.
        if (roll < edge)
            return battle.addDropItem({ResPool::getResIdCfgPool()->getDropType(ids[i]), ids[i], amounts[i]});
    }
}

}  // namespace

// The range leaves out hi: 2 and 5 give 2, 3 or 4. An empty or reversed range gives lo, which also
// keeps hi - 1 from wrapping below zero.
uint32_t GameControl::getRandomValue(uint32_t lo, uint32_t hi) {
    // Seeded once, on the first call. Seeding on each call would repeat the same value for calls
    // that read the same time.
    static std::mt19937 generator(engine::RZEngine::getTimevalMs());
    return hi <= lo ? lo : std::uniform_int_distribution<uint32_t>(lo, hi - 1)(generator);
}

// Makes one roll for each entry in the monster lists of the section's troops, so a monster listed
// twice rolls twice. Troops and monsters without a config row are passed over, and an unknown
// section leaves the battle untouched.
void GameControl::rollDrops(uint32_t sectionId, BattleStatus& battle) {
    const SectionRes* section = ResPool::getSectionResPool()->getRes(sectionId);
    if (!section) return;
    for (const uint32_t troopId : section->getTroopId()) {
        const TroopRes* troop = ResPool::getTroopResPool()->getRes(troopId);
        if (!troop) continue;
        for (const uint32_t monsterId : troop->getMonsterList()) {
            const MonsterRes* monster = ResPool::getMonsterResPool()->getRes(monsterId);
            if (monster) addDropHitBy(getRandomValue(0, kRollLimit), *monster, battle);
        }
    }
    // Coins, experience and friend points do not depend on the rolls: they are set even when no
    // monster dropped anything.
    battle.setCoin(section->getCoin());
    battle.setExp(section->getExp());
    battle.setFriendPoint(ResPool::getStoryResCfg()->getFriendPoint());
}

// Each run is rolled into its own battle status, so runs of the same section can differ. This has
// to come before postSweepEnd, which reports what is stored there.
int GameControl::createSweepResult() {
    SweepStatus& sweep = *progress().getSweepStatus();
    for (uint32_t run = 0; run < sweep.getSweepCount(); ++run) {
        rollDrops(sweep.getSectionId(), *sweep.getBattleStatus(run));
    }
    return 0;
}

int GameControl::createDropItem() {
    BattleStatus& battle = *progress().getBattleStatus();
    rollDrops(battle.getSectionId(), battle);
    return 0;
}

// Tells how a drop is shown: a hero as a card, the rest as a box. Most keep their own id, but a
// consumable is replaced by the item and amount that its row names. An id of 0 with amount 0 marks
// an id that could not be resolved.
DropItem GameControl::getDropItem(uint32_t id) const {
    switch (typeOf(id)) {
        case kResDropHero: return {kDropCard, id, 1};
        case kResDropFrag:
        case kResDropEqu: return {kDropBox, id, 1};
        case kResDropEquFrag: return {kDropBox, id, DropItemInfor(id).getCount()};
        case kResDropConsume:
            if (const DropConsumeRes* drop = ResPool::getDropConsumeResPool()->getRes(id)) {
                return {kDropBox, drop->getConsumeId(), drop->getConsumeAmount()};
            }
            // A consumable drop without a row ends in the same error as an id of another type.
            break;
        default: break;
    }
    stage::log("[%s][%d], ERROR! %d", __func__, __LINE__, static_cast<int>(typeOf(id)));
    return {kDropBox, 0, 0};
}

PictureStack GameControl::getDropItemImage(uint32_t id) const {
    const ResItemType type = typeOf(id);
    const std::string picture = pictureOf(id);
    // Without a picture the stack stays empty, so that no bare frame is shown.
    if (picture.empty()) {
        stage::log("[%s][%d], ERROR! %d, %d", __func__, __LINE__, static_cast<int>(type), static_cast<int>(id));
        return {};
    }
    PictureStack stack = {{kItemFrame, false}, {picture, true}};
    // The mark goes in last, after the frame and the picture, and only for fragments of heroes and
    // equipment.
    if (type == kResDropFrag || type == kResDropEquFrag) stack.emplace_back(kFragmentMark, false);
    return stack;
}

std::string GameControl::getDropItemName(uint32_t id) const {
    if (isDrop(typeOf(id))) return DropItemInfor(id).getName();
    stage::log("[%s][%d], ERROR! %d", __func__, __LINE__, static_cast<int>(typeOf(id)));
    return {};
}

// Uses the same lookup as the drops, by the res id of the property. An unknown property gives an
// empty string.
std::string GameControl::getPropsImage(PropsType type) const {
    const Props* props = PropsPool::getPropsPool()->getPropsInfo(type);
    return props ? pictureOf(props->getResId()) : "";
}
