/*
 * Holds the single equipment fragment pool and supplies the ranking by which FragmentList inserts
 * entries; a repeated init keeps the existing pool and its contents.
 */
#include "model/pool/EquFragPool.h"

#include <utility>

#include "config/ResPool.h"
#include "config/equip/EquRes.h"
#include "model/item/EquFrag.h"
#include "stage/base/Log.h"

std::unique_ptr<EquFragPool> EquFragPool::sm_fragPool;

void EquFragPool::init() {
    if (!sm_fragPool) sm_fragPool = std::make_unique<EquFragPool>();
}

void EquFragPool::destroy() {
    sm_fragPool.reset();
}

EquFragPool* EquFragPool::getFragPool() {
    return sm_fragPool.get();
}

bool EquFragPool::fragCompare(const EquFrag* a, const EquFrag* b) {
    const auto rank = [](const EquFrag* fragment) {
        const EquRes* res = ResPool::getEquPool()->getRes(fragment->getResId());
        // The higher sequence number goes first, then the higher type. A fragment without
        // configuration counts as 0, 0, so it never ranks ahead of another.
        return res ? std::pair(res->getSeqNum(), static_cast<int>(res->getType())) : std::pair(0u, 0);
    };
    return rank(a) < rank(b);
}

void EquFragPool::printFragPool() const {
    stage::log("[%s][%d], FragPool Info", __func__, __LINE__);
    stage::log("count:%d", getFragmentCount());
    for (const EquFrag* entry : m_fragments)
        stage::log("%d, %d, %d", entry->getResId(), entry->getQuality(), entry->getCount());
}
