// The arena.
#include "control/GameControl.h"

void GameControl::switchToPVPLayer() {
    screenNotBuilt(__func__);
}

void GameControl::switchToWeekRewardLayer() {
    screenNotBuilt(__func__);
}

void GameControl::switchToPVPBattleEndLayer() {
    screenNotBuilt(__func__);
}
