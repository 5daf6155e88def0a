/*
 * Stores the shop's goods by resource id and records their display order from the configured
 * sequence number.
 */
#include "model/pool/MallPool.h"

#include "config/ResPool.h"
#include "config/shop/MallRes.h"
#include "model/item/Mall.h"

std::unique_ptr<MallPool> MallPool::sm_mallPool;

void MallPool::init() {
    sm_mallPool = std::make_unique<MallPool>();
}

void MallPool::destroy() {
    sm_mallPool.reset();
}

MallPool* MallPool::getMallPool() {
    return sm_mallPool.get();
}

int MallPool::addMall(Mall* mall) {
    if (!mall) return 1;
    const MallRes* res = ResPool::getMallResPool()->getRes(mall->getResId());
    m_goods.insert(mall->getResId(), mall);
    m_order.emplace(res ? res->getSeqNumMall() : 0, mall->getResId());
    return 0;
}

void MallPool::updateStrengthPrice() const {
    const Mall* bought = getMallInfo(MallRes::kStrengthGoodsId);
    MallRes* goods = ResPool::getMallResPool()->getRes(MallRes::kStrengthGoodsId);
    // The flag sits on the shared configuration record, so call this after the count changes. One
    // purchase keeps the discount, the second ends it, and goods not in the pool count as
    // unbought.
    if (goods) goods->setUsedOrigiPrice(bought && bought->getCount() >= kDiscountedStrengthPurchases);
}

Mall* MallPool::getMallInfo(uint32_t resId) const {
    return m_goods.at(resId);
}
