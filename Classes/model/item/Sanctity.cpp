/*
 * Works out what a weapon adds to a hero's properties, using the configuration record that
 * setResId looks up and keeps. Without a record the sums are 0.
 */
#include "model/item/Sanctity.h"

#include "config/ResPool.h"
#include "config/equip/SancRes.h"
#include "config/equip/SancResCfg.h"

void Sanctity::setResId(uint32_t resId) {
    m_resId = resId;
    m_res = resId == 0 ? nullptr : ResPool::getSancResPool()->getRes(resId);
}

uint32_t Sanctity::getBasePro(HeroProperty property) const {
    const SancResCfg* rules = ResPool::getSancResCfg();
    if (!m_res || !rules || m_period >= kSancPeriodCount) return 0;
    uint32_t sum = 0;
    // A property named in several places of the record gets the sum of their effects.
    for (uint32_t place = 0; place < SancRes::kBasePropertyCount; ++place) {
        if (m_res->getProperty(place) == property)
            sum += rules->getUpgradeAttribute(m_res->getEffect(place), m_lv, m_period);
    }
    return sum;
}

uint32_t Sanctity::getAdditionPro(HeroProperty property) const {
    if (!m_res || property >= kHeroPropertyCount) return 0;
    uint32_t sum = 0;
    // Bonuses build up: at period 2 those of periods 0, 1 and 2 count. The second bound keeps a
    // period out of range from reading past the last one.
    for (uint32_t period = 0; period <= m_period && period < kSancPeriodCount; ++period) {
        if (m_res->getAdditionPro(period) == property) sum += m_res->getAdditionValue(period);
    }
    return sum;
}
