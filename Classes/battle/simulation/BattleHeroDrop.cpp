// What a fallen enemy leaves behind.
#include "battle/simulation/BattleHero.h"

#include "config/ResPool.h"
#include "config/drop/DropHeroRes.h"
#include "config/pool/ResIdCfgPool.h"
#include "config/story/MonsterRes.h"
#include "framework/RZEngine.h"
#include "model/Model.h"
#include "model/player/GMPlayer.h"
#include "model/pool/HeroPool.h"
#include "model/progress/GuideManage.h"

#include <algorithm>

namespace {

// Drop weights are parts of 10000, so a weight of 2500 is a chance of one in four.
constexpr int kWeightScale = 10000;

// The tutorial's first win must yield the copy of the captain that its evolution step needs, and no other starter.
bool mayDrop(uint32_t itemId) {
    // Outside that one step nothing is filtered, and within it items that aren't hero cards still
    // pass.
    if (GuideManage::getManage()->getCurStep() != GuideManage::kGuideFirstWin) return true;
    if (ResPool::getResIdCfgPool()->getResType(itemId) != kResDropHero) return true;

    const DropHeroRes* card = ResPool::getDropHeroResPool()->getRes(itemId);
    if (!card) return false;
    const Hero* captain = HeroPool::getHeroPool()->getHeroInfo(Model::getModel()->getPlayer()->getCaptain());
    // With no captain found, only purple cards pass.
    return card->getQuality() == kQualityPurple || (captain && captain->getResId() == card->getHeroResId());
}

}  // namespace

// One roll is compared with the running sum of the weights. With 3000 and 2000, a roll of 3500
// takes the second item and 7000 takes nothing. An item that mayDrop refuses passes its share on
// to the next permitted one, since the roll stays below every later sum. The result is 0 on every
// path; the drop itself is found in m_dropItem.
int BattleHero::createDropItem() {
    const MonsterRes* monster = m_enemy ? ResPool::getMonsterResPool()->getRes(m_monsterId) : nullptr;
    if (!monster) return 0;

    const auto& ids = monster->getDropItemList();
    const auto& amounts = monster->getPerItemAmountList();
    const auto& weights = monster->getPerItemWeightList();
    // The three lists run in parallel, so the shortest one bounds the index.
    const size_t count = std::min({ids.size(), amounts.size(), weights.size()});

    const int64_t roll = engine::RZEngine::getRandomNumIn(0, kWeightScale - 1);
    int64_t weightSoFar = 0;
    for (size_t i = 0; i < count; ++i) {
        weightSoFar += weights[i];
        if (roll >= weightSoFar || !mayDrop(ids[i])) continue;

        setDropItem(stage::makeRef<DropItem>(ResPool::getResIdCfgPool()->getDropType(ids[i]), ids[i], amounts[i]));
        break;
    }
    return 0;
}

void BattleHero::setDropItem(DropItem* item) {
    if (item) m_dropItem = item;
}
