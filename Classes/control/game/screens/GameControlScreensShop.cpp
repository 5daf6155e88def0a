// The shop and the recharge page.
#include "control/GameControl.h"

void GameControl::switchToPropsShop() {
    screenNotBuilt(__func__);
}

void GameControl::loadGifBagInfoLayer(uint32_t /*mallId*/) {
    screenNotBuilt(__func__);
}

void GameControl::loadBuyPropsLayer(uint32_t /*mallId*/) {
    screenNotBuilt(__func__);
}

void GameControl::switchToRechargeLayer(uint32_t /*returnTag*/) {
    screenNotBuilt(__func__);
}

void GameControl::removeRechargeLayer(uint32_t returnTag) {
    switch (returnTag) {
        case kTagPropsBag: return switchToPropsBag();
        case kTagPropsShop: return switchToPropsShop();
        case kTagAltarSummon: return switchToAltarSummonLayer(0);
        case kTagBeginPresent: return switchToBeginPresentLayer();
        default: return switchToHallLayer();
    }
}
