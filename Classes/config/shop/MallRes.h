// One entry of the shop. Its price switch is the only part of the configuration that changes during play.
#pragma once

#include "config/pool/BaseRes.h"

class MallRes : public BaseRes {
public:
    // What itemId names: a DropConsumeRes, GifBagRes, DropHeroRes, DropEquRes, DropFragRes or PresentRes.
    enum GoodsType : uint32_t { kGoodsConsume, kGoodsGifBag, kGoodsHero, kGoodsEqu, kGoodsFrag, kGoodsPresent };
    enum SupplyCycle : uint32_t { kSupplyDaily, kSupplyOnce };
    static constexpr uint32_t kStrengthGoodsId = 53000001;

    struct Row {
        uint32_t id = 0;
        uint32_t itemId = 0;
        std::string description;
        uint32_t originalPrice = 0;
        uint32_t currentPrice = 0;
        IdList totalSupply;  // the purchase limit by VIP level
        GoodsType goodsType{};
        uint32_t seqNumMall = 0;
        uint32_t isChoiceQTY = 0;  // 1: the buyer chooses a quantity
        SupplyCycle supplyCycle{};
    };

    explicit MallRes(Row row) : BaseRes(row.id), m_row(std::move(row)) {}
    const Row& row() const { return m_row; }

    uint32_t getItemId() const { return m_row.itemId; }
    const std::string& getDescription() const { return m_row.description; }
    uint32_t getOrigiPrice() const { return m_row.originalPrice; }
    const IdList& getTotalSupply() const { return m_row.totalSupply; }
    GoodsType getGoodsType() const { return m_row.goodsType; }
    uint32_t getSeqNumMall() const { return m_row.seqNumMall; }
    uint32_t getIsChoiceQTY() const { return m_row.isChoiceQTY; }
    SupplyCycle getSupplyCycle() const { return m_row.supplyCycle; }

    uint32_t getTotalSupply(uint32_t vipLv) const { return entryAt(m_row.totalSupply, vipLv); }
    uint32_t getCurPrice() const { return m_usedOrigiPrice ? m_row.originalPrice : m_row.currentPrice; }
    void setUsedOrigiPrice(bool used) { m_usedOrigiPrice = used; }
    PropsType getPropsType() const { return m_propsType; }
    void setPropsType(PropsType type) { m_propsType = type; }

private:
    Row m_row;
    bool m_usedOrigiPrice = false;
    PropsType m_propsType = kPropsNone;
};
