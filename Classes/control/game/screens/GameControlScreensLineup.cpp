// The squad and its choosers.
#include "control/GameControl.h"

void GameControl::switchToSquad() {
    screenNotBuilt(__func__);
}

void GameControl::switchToHeroReplaceLayer(bool /*master*/) {
    screenNotBuilt(__func__);
}

void GameControl::switchToSelectCaptainLayer() {
    screenNotBuilt(__func__);
}
