// The item bag.
#include "control/GameControl.h"
#include "ui/bag/BagOpenLayer.h"
#include "ui/bag/EquipFragInforLayer.h"
#include "ui/bag/EquipSellLayer.h"
#include "ui/bag/PropsBag.h"

void GameControl::switchToPropsBag() {
    beginHome();
    slideInScreen(PropsBag::create());
}

void GameControl::switchToEquipSellLayer() {
    beginHome();
    showScreen(EquipSellLayer::create());
}

void GameControl::loadEquipFragInforLayer(uint32_t resId) {
    EquipFragInforLayer* popup = EquipFragInforLayer::create(resId);
    if (!popup) return;
    loadBlackConver();
    showPopup(popup);
}

void GameControl::loadBagOpenLayer(const GainedItemMap& items, const std::string& title, bool popupOnly) {
    BagOpenLayer* popup = BagOpenLayer::create(items, title, popupOnly);
    if (!popup) return;
    loadBlackConver();
    showPopup(popup);
}

// Only the bottom bar stays, so that the player's bar and the bag show the new holdings.
void GameControl::closeBagOpenLayer() {
    if (getLayerCount() > 1) closePopup(lastLayer());
    removeLayersAbove(1);
    addPlayerBar();
    showScreen(PropsBag::create());
}
