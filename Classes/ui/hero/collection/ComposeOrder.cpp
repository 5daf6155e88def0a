/*
 * Looks up a stack's need and its universal cap once, at construction, so that makeOrder has
 * nothing left to do but split that need between the two kinds.
 */
#include "ui/hero/collection/ComposeOrder.h"

#include <algorithm>

#include "config/ResPool.h"
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "config/pool/ResPoolTemplate.h"

namespace {

uint32_t getUniversalKind() {
    return ResPool::getHeroResCfg()->getUniversalResId();
}

uint32_t getNeedOf(const Fragment& stack) {
    const HeroRes* res = ResPool::getHeroPool()->getRes(stack.getResId());
    return stack.getQuality() == kQualityBlue ? res->getBlueFragment() : res->getPurpleFragment();
}

}  // namespace

// The initialisers run in the order in which the class declares the members; m_usable reads
// m_isUniversal and m_need, so it must stay declared after both.
ComposeProgress::ComposeProgress(const Fragment& stack, uint32_t universalCount)
    : m_stack(stack),
      m_isUniversal(stack.getResId() == getUniversalKind()),
      m_need(getNeedOf(stack)),
      m_usable(m_isUniversal ? 0 : std::min(universalCount, m_need / 2)) {}

// The two parts add up to the need, and the order can be met when isReady() holds. With a need of
// 30, 20 own and 12 universal fragments, the cap is min(12, 15) = 12: the thrifty order spends 20
// + 10, the other 18 + 12. The min keeps the unsigned subtraction from wrapping when the stack
// exceeds the need.
ComposeOrder ComposeProgress::makeOrder(bool preferUniversal) const {
    const uint32_t lacking = m_need - std::min(m_stack.getCount(), m_need);
    const uint32_t universal = preferUniversal && !m_isUniversal ? m_usable : lacking;
    return {.own = {m_stack.getResId(), m_stack.getQuality(), m_need - universal},
            .universal = {getUniversalKind(), kQualityPurple, universal}};
}
