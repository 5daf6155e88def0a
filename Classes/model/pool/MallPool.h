// The shop's goods by configuration id, and the order in which the shop shows them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "model/item/Mall.h"
#include "stage/base/RefMap.h"

class MallPool {
public:
    static void init();
    static void destroy();
    static MallPool* getMallPool();

    // Retains the goods, replacing those with the same id. Returns 1 for null.
    int addMall(Mall* mall);
    void deleteMall(uint32_t resId) { m_goods.erase(resId); }
    Mall* getMallInfo(uint32_t resId) const;
    int getMallCount() const { return static_cast<int>(m_goods.size()); }
    // Shop sequence number to goods id.
    std::map<uint32_t, uint32_t> getAllMallInfo() const { return m_order; }

    // Stamina is sold at a discount this many times a day.
    static constexpr int kDiscountedStrengthPurchases = 2;
    // Sets the stamina goods' price from today's count, which a new day's list may have lowered.
    void updateStrengthPrice() const;

private:
    static std::unique_ptr<MallPool> sm_mallPool;

    stage::RefMap<uint32_t, Mall> m_goods;
    std::map<uint32_t, uint32_t> m_order;
};
