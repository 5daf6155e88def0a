/*
 * Decodes the consumption type of an evolution step into the kind, quality and number of cards it
 * asks for.
 */
#include "config/hero/HeroEvolveCfg.h"

#include "config/ResPool.h"
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "stage/base/Log.h"

namespace {

// Gives 0 when the hero pool has no such kind.
uint32_t evolveKindOf(uint32_t heroResId, uint32_t heroQuality) {
    const HeroRes* kind = ResPool::getHeroPool()->getRes(heroResId);
    return kind ? kind->getEvolveResId(heroQuality) : 0;
}

}  // namespace

HeroEvolveCfg::HeroEvolveCfg(Row row) : BaseRes(row.id), m_row(row) {
    stage::log("HeroEvolveCfg: %d, %d, %d, %d, %d, %d, %d, %d, %d", row.id, row.quality, row.exceedLv, row.type,
               row.count, row.coin, row.soul, row.beginLv, row.maxLv);
}

int HeroEvolveCfg::decomposeType(uint32_t heroResId, uint32_t heroQuality, HeroQuality& quality, uint32_t& resId,
                                 uint32_t& count) const {
    const ConsumptionType type = m_row.type;
    // Type 1 lies before the first run, so it asks for nothing, just like 0.
    if (type < kConsumeOwnKind || type >= kConsumeEnd) return 1;

    if (type < kConsumeEvolveKind) {
        resId = heroResId;
    } else if (type < kConsumeUniversal) {
        resId = evolveKindOf(heroResId, heroQuality);
    } else {
        resId = ResPool::getHeroResCfg()->getUniversalResId();
    }
    // The runs start at 2, 6 and 10, four apart, so one remainder serves all three: type 8 gives
    // (8 - 2) % 4 = 2.
    quality = static_cast<HeroQuality>((type - kConsumeOwnKind) % kQualityCount);
    count = m_row.count;
    return 0;
}
