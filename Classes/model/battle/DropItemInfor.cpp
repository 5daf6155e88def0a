/*
 * Resolves a drop id to display data in two steps: the id's type picks the pool that holds the
 * drop record, and that record names the hero, equipment or consumable whose own record gives the
 * name and picture. The constructor does all the work, and the describe methods only fill in
 * fields. Where a record is missing, the fields keep their empty defaults and nothing is reported.
 */
#include "model/battle/DropItemInfor.h"

#include "config/ResPool.h"
#include "config/drop/ConsumeRes.h"
#include "config/drop/DropConsumeRes.h"
#include "config/drop/DropEquFragRes.h"
#include "config/drop/DropEquRes.h"
#include "config/drop/DropFragRes.h"
#include "config/drop/DropHeroRes.h"
#include "config/drop/GifBagRes.h"
#include "config/drop/PresentRes.h"
#include "config/equip/EquRes.h"
#include "config/hero/HeroRes.h"
#include "config/pool/ResIdCfgPool.h"
#include "stage/base/Log.h"

DropItemInfor::DropItemInfor(uint32_t resId) : m_resId(resId) {
    switch (ResPool::getResIdCfgPool()->getResType(resId)) {
        case kResDropHero:
            // In each case the kind is set before the lookup, so it is known even when the record
            // is missing.
            m_dropType = kDropTypeHero;
            describeHero(ResPool::getDropHeroResPool()->getRes(resId));
            break;
        case kResDropFrag:
            m_dropType = kDropTypeHeroFrag;
            describeHero(ResPool::getDropFragResPool()->getRes(resId));
            break;
        case kResDropEqu:
            m_dropType = kDropTypeEqu;
            if (const DropEquRes* drop = ResPool::getDropEquResPool()->getRes(resId))
                describeEqu(drop->getEquResId(), 1);
            break;
        case kResDropEquFrag:
            m_dropType = kDropTypeEquFrag;
            if (const DropEquFragRes* drop = ResPool::getDropEquFragResPool()->getRes(resId)) {
                describeEqu(drop->getEquId(), drop->getCount());
            }
            break;
        case kResDropConsume:
            m_dropType = kDropTypeProps;
            if (const DropConsumeRes* drop = ResPool::getDropConsumeResPool()->getRes(resId)) {
                describeProps(drop->getConsumeId(), drop->getConsumeAmount());
            }
            break;
        // The kind stays kDropTypeUnknown, and the name, picture and amount stay empty.
        default: stage::log("error: had not this resource");
    }
}

// Serves hero and hero fragment drops alike, as both records offer getHeroResId() and
// getQuality(). The quality selects the icon, and the amount is 1 for both. The template is
// defined here, so it can be used only within this source file.
template <class DropRes>
void DropItemInfor::describeHero(const DropRes* drop) {
    const HeroRes* hero = drop ? ResPool::getHeroPool()->getRes(drop->getHeroResId()) : nullptr;
    if (hero) describe(hero->getName(), hero->getIconName(drop->getQuality()), 1);
}

void DropItemInfor::describeEqu(uint32_t equResId, uint32_t count) {
    if (const EquRes* equ = ResPool::getEquPool()->getRes(equResId))
        describe(equ->getName(), equ->getImageName(), count);
}

// A consumable drop can point to three kinds of record, so the id it names is classified once
// more.
void DropItemInfor::describeProps(uint32_t propsResId, uint32_t count) {
    switch (ResPool::getResIdCfgPool()->getResType(propsResId)) {
        case kResConsume:
            if (const ConsumeRes* res = ResPool::getConsumeResPool()->getRes(propsResId)) {
                describe(res->getName(), res->getImageName(), count);
            }
            break;
        case kResGifBag:
            if (const GifBagRes* res = ResPool::getGifBagResPool()->getRes(propsResId)) {
                describe(res->getName(), res->getImage(), count);
            }
            break;
        case kResPresent:
            if (const PresentRes* res = ResPool::getPresentResPool()->getRes(propsResId)) {
                describe(res->getName(), res->getImage(), count);
            }
            break;
        // An id of another kind still shows its amount, without name or picture. A known kind
        // whose record is missing differs: its amount stays 0.
        default: m_count = count;
    }
}

void DropItemInfor::describe(const std::string& name, const std::string& imageName, uint32_t count) {
    m_name = name;
    m_imageName = imageName;
    m_count = count;
}
