// Sign-in, presents, the prize wheel and tasks.
#include "control/GameControl.h"

void GameControl::loadSignInLayer() {
    screenNotBuilt(__func__);
}

void GameControl::switchToBeginPresentLayer() {
    screenNotBuilt(__func__);
}

void GameControl::loadRotaryTableLayer() {
    screenNotBuilt(__func__);
}

void GameControl::switchToTaskLayer() {
    screenNotBuilt(__func__);
}

void GameControl::loadActivityReward(uint32_t /*missionId*/, bool /*preview*/) {
    screenNotBuilt(__func__);
}
