// The shop: single goods on one tab, gift packs on the other. It sends every purchase that its lists and the quantity
// dialog settle on, and hands the goods over once the player has acknowledged the server's consent, unless a retry
// has fetched the player's state in between, which holds them already.
#pragma once

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "model/progress/LayerStatus.h"
#include "ui/common/item/BagFlow.h"
#include "ui/shop/Goods.h"
#include "ui/shop/PropsShopButtonBar.h"

class PropsShop : public RZDrawLayer, public GameNotify, public LoginNotify {
public:
    static PropsShop* create() { return stage::create<PropsShop>(); }

    bool init() override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;
    int updateNotify(int code, int result, const void* data) override;

private:
    void addTabBar();
    void toPropsView();
    void toGifBagView();
    void showList(LayerStatus::MallTab tab, stage::Node* list);
    void showFetchedState();

    void buyQuantity(uint32_t count);
    void confirmed(uint32_t msgId, const void* data);
    void buy(const MallRes& goods, uint32_t count);

    stage::RefPtr<PropsShopButtonBar> m_buttonBar;
    stage::Node* m_list = nullptr;
    // Bought, and held for the "购买成功" OK.
    shop::Purchase m_held;
    BagFlow m_bags{this, kTagPropsShop};
};
