// The hall, its two bars and the player's menus.
#include "control/GameControl.h"

#include "ui/hall/HallItemsLayer.h"
#include "ui/hall/HallLayer.h"
#include "ui/hall/ScrollHallLayer.h"

// The bottom bar is the first layer of its group.
void GameControl::addBottomBar() {
    addLayer(HallItemsLayer::create(), true, false);
}

void GameControl::addPlayerBar() {
    showScreen(HallLayer::create());
}

void GameControl::refreshPlayerBar(RZDrawLayer* layer) {
    if (auto* bar = dynamic_cast<HallLayer*>(layer)) bar->setReflashInfo();
}

void GameControl::switchToHallLayer() {
    beginHome();
    showScreen(ScrollHallLayer::create());
}

void GameControl::switchToPlayerInfoView() {
    screenNotBuilt(__func__);
}

void GameControl::switchToChangeNameLayer() {
    screenNotBuilt(__func__);
}

void GameControl::switchToActivityLayer() {
    screenNotBuilt(__func__);
}

void GameControl::switchToOtherLayer() {
    screenNotBuilt(__func__);
}

void GameControl::switchToExchangeLayer() {
    screenNotBuilt(__func__);
}
