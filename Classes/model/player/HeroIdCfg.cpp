/*
 * Builds an id from its type's range and a running number: the first kHeroIdGuide id is 3 * 65536
 * + 1 = 196609, and dividing by 65536 gives back 3.
 */
#include "model/player/HeroIdCfg.h"

#include <algorithm>

#include "stage/base/Log.h"

int HeroIdCfg::allocHeroId(HeroIdType type) {
    if (type >= kHeroIdNone) {
        stage::log("[%s][%d] ERROR! %d", __func__, __LINE__, type);
        return 0;
    }
    const uint32_t id = type * kRangeSize + ++m_allocated[type];
    // Number 65536 would already fall into the next type's range.
    if (m_allocated[type] >= kRangeSize) {
        stage::log("[%s][%d] ERROR! %d", __func__, __LINE__, id);
        return 0;
    }
    return static_cast<int>(id);
}

HeroIdCfg::HeroIdType HeroIdCfg::getHeroIdType(uint32_t id) {
    return static_cast<HeroIdType>(std::min<uint32_t>(id / kRangeSize, kHeroIdNone));
}
