/*
 * Resolves an id by searching the ranges, then translates the range's type.
 */
#include "config/pool/ResIdCfgPool.h"

ResItemType ResIdCfgPool::getResType(uint32_t id) const {
    const ResIdCfg* range = findRange(id);
    return range ? range->getResType() : kResNone;
}

DropItemType ResIdCfgPool::getDropType(uint32_t id) const {
    const ResIdCfg* range = findRange(id);
    if (!range) return kDropUnknown;
    // Every range type other than kResDropHero counts as a box.
    return range->getResType() == kResDropHero ? kDropCard : kDropBox;
}

const ResIdCfg* ResIdCfgPool::findRange(uint32_t id) const {
    // The map iterates by ascending record id, which decides between overlapping ranges.
    for (const auto& [rangeId, range] : m_resMap) {
        if (range->holds(id)) return range.get();
    }
    return nullptr;
}
