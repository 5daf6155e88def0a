/*
 * Stores a piece's extra properties in an array indexed by property, and presents the nonzero ones
 * below kEquPropertyCount as a list without gaps.
 */
#include "model/item/Equipment.h"

#include <algorithm>

#include "stage/base/Log.h"

void Equipment::setProValue(HeroProperty property, uint32_t value) {
    if (property < m_fightProperty.size()) m_fightProperty[property] = value;
}

uint32_t Equipment::getProValue(HeroProperty property) const {
    return property < kEquPropertyCount ? m_fightProperty[property] : 0;
}

int Equipment::getPropertyCount() const {
    const auto first = m_fightProperty.begin();
    return static_cast<int>(std::count_if(first, first + kEquPropertyCount, [](uint32_t value) { return value != 0; }));
}

// Counts nonzero values in property order until it reaches the index. With values 0, 5, 0, 8,
// index 0 gives property 1 and index 1 gives property 3. The && stops at a zero value before
// listed++ runs, so zeros take no place in the list.
HeroProperty Equipment::getPropertyType(int index) const {
    int listed = 0;
    for (uint32_t property = 0; property < kEquPropertyCount; ++property) {
        if (m_fightProperty[property] != 0 && listed++ == index) return static_cast<HeroProperty>(property);
    }
    return static_cast<HeroProperty>(kEquPropertyCount);
}

void Equipment::printEquInfo() const {
    stage::log("[%s][%d], Equ Info", __func__, __LINE__);
    stage::log("resId:%d", getResId());
    stage::log("itemId:%d", getItemId());
    stage::log("m_quality:%d", m_quality);
    stage::log("m_lv:%d", m_lv);
    printValues("m_fightProperty:", m_fightProperty);
}
