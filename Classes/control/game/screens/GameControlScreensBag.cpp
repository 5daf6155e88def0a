// The item bag.
#include "control/GameControl.h"

void GameControl::switchToPropsBag() {
    screenNotBuilt(__func__);
}

void GameControl::switchToEquipSellLayer() {
    screenNotBuilt(__func__);
}

void GameControl::loadEquipFragInforLayer(uint32_t /*resId*/) {
    screenNotBuilt(__func__);
}

void GameControl::loadBagOpenLayer(const GainedItemMap& /*items*/, const std::string& /*title*/, bool /*popupOnly*/) {
    screenNotBuilt(__func__);
}

void GameControl::closeBagOpenLayer() {
    screenNotBuilt(__func__);
}
