// The gift packs on sale. A pack's picture opens its contents; its button asks the question that the shop answers.
#pragma once

#include <cstdint>

#include "stage/widget/ListView.h"

class MallRes;
class PresentRes;

class GifBagShopList : public stage::Node {
public:
    static GifBagShopList* create() { return stage::create<GifBagShopList>(); }

    bool init() override;
    // The goods of the buy button tapped last, or 0.
    uint32_t getResId() const { return m_resId; }
    // Takes up the place and the choice of the list that this one replaces, as far as its goods are still on sale.
    void takeOver(const GifBagShopList& old);

private:
    stage::Widget* makeRow(const MallRes& goods, const PresentRes& pack, int place);
    void buyTouchEvent(const MallRes& goods);

    // The goods of the latest tap on a buy button.
    uint32_t m_resId = 0;
    stage::ListView* m_listView = nullptr;
};
