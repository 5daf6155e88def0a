/*
 * Draws a configured reward in its frame and hands rewards over to GameControl, matching the drops
 * with the ids in a reply.
 */
#include "ui/welfare/WelfareParts.h"

#include "config/ResPool.h"
#include "config/pool/ResIdCfgPool.h"
#include "control/GameControl.h"
#include "model/battle/DropItemInfor.h"
#include "ui/common/layout/Builders.h"

using namespace stage;

namespace welfare {

void addRewardPicture(Node* frame, const DropItemInfor& reward, float scale) {
    Node* picture = kit::addArt(frame, reward.getImageName());
    picture->setScale(scale);
    const DropItemInfor::DropType type = reward.getDropType();
    if (type == DropItemInfor::kDropTypeHeroFrag || type == DropItemInfor::kDropTypeEquFrag) {
        kit::addPicture(picture, "UICommonFile/suipiankuang.png");
    }
}

void greyOut(Widget* button) {
    button->setEnabled(false);
    button->setColor(color::kGray);
}

void grantRewards(const std::vector<uint32_t>& dropIds, const NewItemIdLists* newIds) {
    NewItemIdList heroIds;
    NewItemIdList equIds;
    // Only the first entry of the reply is used; without one both lists stay empty and every drop
    // is granted with id 0.
    if (newIds && !newIds->empty()) std::tie(heroIds, equIds) = *newIds->begin();

    size_t nextHero = 0;
    size_t nextEqu = 0;
    for (const uint32_t dropId : dropIds) {
        const auto type = ResPool::getResIdCfgPool()->getResType(dropId);
        uint16_t itemId = 0;
        // Heroes and equipment advance separate counters: with hero ids 7 and 9 and equipment id
        // 4, the drops hero, equipment, hero receive 7, 4, 9. A list that runs out yields 0.
        if (type == kResDropHero && nextHero < heroIds.size()) itemId = heroIds[nextHero++];
        if (type == kResDropEqu && nextEqu < equIds.size()) itemId = equIds[nextEqu++];
        GameControl::getControl()->getSomeItems(dropId, itemId);
    }
}

}  // namespace welfare
