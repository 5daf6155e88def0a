/*
 * Ranks hero fragments by how near they are to composing a hero and keeps the universal fragment
 * outside the list, in m_universal. The ranking uses the universal count at the moment of
 * insertion; changing that count does not move entries already listed.
 */
#include "model/pool/FragmentPool.h"

#include <algorithm>

#include "config/ResPool.h"
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "model/item/Fragment.h"
#include "stage/base/Log.h"

namespace {

// Slightly below 1, so float rounding cannot make a full stack look incomplete.
constexpr double kReadyRatio = 0.999;

// How near a stack is to composing its hero. A need of 0 makes the ratios infinite, or no number for an empty stack.
class Progress {
public:
    explicit Progress(const Fragment& fragment) : m_count(static_cast<float>(fragment.getCount())) {
        const HeroRes* res = ResPool::getHeroPool()->getRes(fragment.getResId());
        m_need = res ? static_cast<float>(res->getSynthFragCount(fragment.getQuality())) : 0;
    }

    float ratio() const { return m_count / m_need; }
    bool isReady() const { return ratio() > kReadyRatio; }
    // Universal fragments stand in for half the need at most.
    float ratioWith(float universalCount) const { return (m_count + std::min(m_need / 2, universalCount)) / m_need; }

private:
    float m_count;
    float m_need;
};

uint32_t universalResId() {
    const HeroResCfg* rules = ResPool::getHeroResCfg();
    return rules ? rules->getUniversalResId() : 0;
}

}  // namespace

std::unique_ptr<FragmentPool> FragmentPool::sm_fragPool;

void FragmentPool::init() {
    if (!sm_fragPool) sm_fragPool = std::make_unique<FragmentPool>();
}

void FragmentPool::destroy() {
    sm_fragPool.reset();
}

FragmentPool* FragmentPool::getFragPool() {
    return sm_fragPool.get();
}

// The id is read from the configuration once, here, so the hero rules have to be loaded before
// init; without them it stays 0.
FragmentPool::FragmentPool() : m_universal(universalResId(), kQualityUniversal, 0) {}

void FragmentPool::createUniFragList() {
    for (const HeroQuality quality : {kQualityBlue, kQualityPurple}) {
        // Each entry goes to the front, past the ranking, so purple ends up before blue. Both
        // carry a copy of the universal count.
        m_fragments.insert(0, stage::makeRef<Fragment>(m_universal.getResId(), quality, m_universal.getCount()));
    }
}

void FragmentPool::deleteUniFragList() {
    m_fragments.removeIf([this](const Fragment* entry) { return entry->getResId() == m_universal.getResId(); });
}

bool FragmentPool::fragCompare(const Fragment* a, const Fragment* b) const {
    const Progress first(*a);
    const Progress second(*b);
    // Ready stacks come first, ordered by their own ratio. The others count universal fragments:
    // with 100 of those, 30 of 80 gives (30 + 40) / 80 = 0.875 and ranks ahead of 5 of 20 with (5
    // + 10) / 20 = 0.75.
    if (first.isReady() != second.isReady()) return second.isReady();
    if (first.isReady()) return first.ratio() < second.ratio();
    const auto universalCount = static_cast<float>(getUniversalFragCount());
    return first.ratioWith(universalCount) < second.ratioWith(universalCount);
}

void FragmentPool::printFragPool() const {
    stage::log("[%s][%d], FragPool Info", __func__, __LINE__);
    stage::log("count:%d", getFragmentCount());
    for (int i = 0; i < getFragmentCount(); ++i) {
        stage::log("index:%d", i);
        getFragment(i)->printFragInfo();
    }
}
