// The shop and the recharge page.
#include "control/GameControl.h"
#include "ui/shop/BuyPropsLayer.h"
#include "ui/shop/GifBagInfoLayer.h"
#include "ui/shop/PropsShop.h"
#include "ui/shop/recharge/RechargeLayer.h"

void GameControl::switchToPropsShop() {
    beginHome();
    slideInScreen(PropsShop::create());
}

void GameControl::loadGifBagInfoLayer(uint32_t mallId) {
    GifBagInfoLayer* popup = GifBagInfoLayer::create(mallId);
    if (!popup) return;
    loadBlackConver();
    showPopup(popup);
}

// As with the gift bag, a null popup ends the call before the cover goes up, so the screen beneath
// is left as it was.
void GameControl::loadBuyPropsLayer(uint32_t mallId) {
    BuyPropsLayer* popup = BuyPropsLayer::create(mallId);
    if (!popup) return;
    loadBlackConver();
    showPopup(popup);
}

void GameControl::switchToRechargeLayer(uint32_t returnTag) {
    beginHome();
    showScreen(RechargeLayer::create(returnTag));
}

// Leaves the recharge page for the screen that returnTag names. With kTagPropsShop the shop is
// built anew; a tag without a case of its own ends in the hall, so a new caller of the recharge
// page needs a case here to get back.
void GameControl::removeRechargeLayer(uint32_t returnTag) {
    switch (returnTag) {
        case kTagPropsBag: return switchToPropsBag();
        case kTagPropsShop: return switchToPropsShop();
        case kTagAltarSummon: return switchToAltarSummonLayer(0);
        case kTagBeginPresent: return switchToBeginPresentLayer();
        default: return switchToHallLayer();
    }
}
