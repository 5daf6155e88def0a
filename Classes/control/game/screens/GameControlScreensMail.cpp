// The mailbox.
#include "control/GameControl.h"

void GameControl::switchToEmailLayer() {
    screenNotBuilt(__func__);
}

void GameControl::loadEmailInforLayer(uint32_t /*mailId*/) {
    screenNotBuilt(__func__);
}
