// The single goods on sale today. A buy button ends in a box, the quantity dialog or a purchase of one.
#pragma once

#include <cstdint>
#include <functional>

#include "stage/widget/ListView.h"

class MallRes;

class PropsShopList : public stage::Node {
public:
    using BuyHandler = std::function<void(const MallRes& goods)>;

    static PropsShopList* create(BuyHandler buyOne) { return stage::create<PropsShopList>(std::move(buyOne)); }

    using Node::init;
    bool init(BuyHandler buyOne);

    // The goods whose button was tapped last.
    uint32_t getResId() const { return m_resId; }
    // Takes up the place and the choice of the list that this one replaces, as far as its goods are still on sale.
    void takeOver(const PropsShopList& old);

private:
    stage::Widget* makeRow(const MallRes& goods, int place);
    void buyTouchEvent(const MallRes& goods);

    BuyHandler m_buyOne;
    uint32_t m_resId = 0;
    stage::ListView* m_listView = nullptr;
};
