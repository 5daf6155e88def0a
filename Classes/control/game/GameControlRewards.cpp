// Rewards that a reply only announces: the configuration says what they are, and the device adds them to the model.
#include "control/GameControl.h"

#include "config/ResPool.h"
#include "config/drop/ConsumeRes.h"
#include "config/drop/DropConsumeRes.h"
#include "config/drop/DropEquFragRes.h"
#include "config/drop/DropEquRes.h"
#include "config/drop/DropFragRes.h"
#include "config/drop/DropHeroRes.h"
#include "config/equip/EquRes.h"
#include "config/pool/ResIdCfgPool.h"
#include "control/game/Shortcuts.h"
#include "control/protocol/Rewards.h"
#include "model/item/ItemCompletion.h"
#include "model/pool/EquFragPool.h"
#include "model/pool/FragmentPool.h"
#include "model/pool/PropsPool.h"
#include "stage/base/Log.h"

using namespace shortcuts;
using stage::makeRef;

namespace {

// Turns an announced reward into model objects. getSomeItems picks the configuration table by the
// type of the drop id and hands the row on: a helper builds the fragment, piece or props and
// passes it to a pool or a rewards function, and a missing row changes nothing. Synthesis is a
// path of its own, in which handlePropsSynth uses up this many materials and adds one product,
// chosen by productOf from the type of the material.
constexpr int kMaterialsPerSynthesis = 5;

// A universal fragment only adds its count to the pool, while any other is added as an object with
// its hero and quality.
void gainFragment(const DropFragRes* drop) {
    if (!drop) return;
    const auto fragment = makeRef<Fragment>(drop->getHeroResId(), drop->getQuality(), 1);
    if (rewards::isUniversal(*fragment)) {
        FragmentPool::getFragPool()->addUniversalFrag(fragment->getCount());
    } else {
        FragmentPool::getFragPool()->addFragment(fragment);
    }
}

// The row gives the kind and level, and the item id must come from the caller: with id 0 or an
// unknown kind no piece is made. completeEquipment runs once the kind, id, base value and level
// are set, and before the piece is handed over.
void gainPiece(const DropEquRes* drop, uint32_t itemId) {
    const EquRes* kind = drop ? ResPool::getEquPool()->getRes(drop->getEquResId()) : nullptr;
    if (!kind || itemId == 0) return;
    const auto piece = makeRef<Equipment>();
    piece->setResId(drop->getEquResId());
    piece->setItemId(itemId);
    piece->setBaseValue(kind->getBaseProvalue());
    piece->setLv(static_cast<int>(drop->getLevel()));
    completeEquipment(*piece);
    rewards::gainEquipment(piece);
}

void gainEquFragments(const DropEquFragRes* drop) {
    if (!drop) return;
    EquFragPool::getFragPool()->addFragment(makeRef<EquFrag>(drop->getEquId(), drop->getQuality(), drop->getCount()));
}

void gainProps(const DropConsumeRes* drop) {
    if (!drop) return;
    const ResItemType type = ResPool::getResIdCfgPool()->getResType(drop->getConsumeId());
    // Only these three types become props, so a row that names anything else is passed over
    // without a log entry.
    if (type != kResConsume && type != kResGifBag && type != kResPresent) return;

    const auto props = makeRef<Props>();
    props->setResId(drop->getConsumeId());
    // The amount of the row counts for consumables alone: an amount of 5 gives 5 of them, but one
    // gift bag or present.
    props->setCount(type == kResConsume ? static_cast<int>(drop->getConsumeAmount()) : 1);
    PropsPool::convertValue(props);
    rewards::gainProps(props);
}

// Scrolls make the next scroll, papers the book of their formation.
PropsType productOf(PropsType material) {
    // kPropsScroll + 2 still makes kPropsScroll + 3, which is itself past the range and makes no
    // further scroll.
    if (material >= kPropsScroll && material < kPropsScroll + 3) return PropsType{material + 1};
    if (material >= kPropsLineupPaper && material < kPropsActivePoint) {
        // The offset within the papers is kept, so the second paper, kPropsLineupPaper + 1, gives
        // kPropsLineupBook + 1.
        return PropsType{material - kPropsLineupPaper + kPropsLineupBook};
    }
    return kPropsNone;
}

}  // namespace

void GameControl::getSomeItems(uint32_t dropId, uint16_t itemId) {
    switch (ResPool::getResIdCfgPool()->getResType(dropId)) {
        case kResDropHero:
            // A hero needs both a row and an item id, as equipment does; the other types ignore
            // the id.
            if (const DropHeroRes* drop = ResPool::getDropHeroResPool()->getRes(dropId); drop && itemId != 0) {
                rewards::gainHero(createHero(drop->getHeroResId(), drop->getQuality(), drop->getLevel(), itemId));
            }
            return;
        case kResDropFrag: return gainFragment(ResPool::getDropFragResPool()->getRes(dropId));
        case kResDropEqu: return gainPiece(ResPool::getDropEquResPool()->getRes(dropId), itemId);
        case kResDropEquFrag: return gainEquFragments(ResPool::getDropEquFragResPool()->getRes(dropId));
        case kResDropConsume: return gainProps(ResPool::getDropConsumeResPool()->getRes(dropId));
        default: stage::log("error: wrong resType");
    }
}

int GameControl::handlePropsSynth(uint32_t propsId) {
    const PropsPool& pool = *PropsPool::getPropsPool();
    const ConsumeRes* kind = ResPool::getConsumeResPool()->getRes(propsId);
    if (!kind || !pool.getPropsInfo(propsId)) return 1;
    player().useUpProps(propsId, kMaterialsPerSynthesis);

    const PropsType productType = productOf(kind->getConsumeType());
    // This lookup goes by the type of the product, whereas the one for the material above goes by
    // its resource id.
    Props* product = productType == kPropsNone ? nullptr : pool.getPropsInfo(productType);
    if (!product) return 0;
    product->addCount(1);
    return player().addProps(product->getResId());
}
