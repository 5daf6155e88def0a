// The hall, its two bars and the player's menus.
#include "control/GameControl.h"

// The bottom bar is the first layer of its group.
void GameControl::addBottomBar() {
    screenNotBuilt(__func__);
}

void GameControl::addPlayerBar() {
    screenNotBuilt(__func__);
}

void GameControl::refreshPlayerBar(RZDrawLayer* /*layer*/) {}

void GameControl::switchToHallLayer() {
    screenNotBuilt(__func__);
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
