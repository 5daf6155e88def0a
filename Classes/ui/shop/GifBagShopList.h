// The gift packs on sale. A pack's picture opens its contents; its button asks the question that the shop answers.
#pragma once

#include <cstdint>

#include "stage/widget/ListView.h"
#include "ui/common/item/OfferBox.h"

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
    // A question of the list's still up asks again from the fetched state, or closes when its pack is gone.
    void askAgain();

private:
    stage::Widget* makeRow(const MallRes& goods, const PresentRes& pack, int place);
    void buyTouchEvent(const MallRes& goods, const PresentRes& pack);
    offer_box::Question askToBuy(const MallRes& goods, const PresentRes& pack);

    // The confirmation box points to it, for as long as the list lasts.
    uint32_t m_resId = 0;
    stage::ListView* m_listView = nullptr;
};
