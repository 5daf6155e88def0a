// Asks how many of some goods to buy, and passes the count to the shop as the form kTagBuyProps. After a retry it
// keeps the count within what the fetched state leaves of today's supply, and closes when nothing is left.
#pragma once

#include <cstdint>

#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class MallRes;

namespace stage {
class Label;
}

class BuyPropsLayer : public RZDrawLayer, public LoginNotify {
public:
    // Null for an id that is no goods.
    static BuyPropsLayer* create(uint32_t mallId) { return stage::create<BuyPropsLayer>(mallId); }

    using RZDrawLayer::init;
    bool init(uint32_t mallId);
    int updateNotify(int code, int result, const void* data) override;

private:
    void addCounter(stage::Node* frame, float y);
    void addTotal(stage::Node* frame, float y);
    void addButtons(stage::Node* frame, float y);
    void showCount();

    void subTouchEvent();
    void addTouchEvent();
    void confirmTouchEvent() const;

    const MallRes* m_goods = nullptr;
    uint32_t m_count = 1;
    stage::Label* m_countLabel = nullptr;
    stage::Label* m_totalLabel = nullptr;
};
