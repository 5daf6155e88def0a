// The campaign, formations, battle results and sweeps.
#include "control/GameControl.h"

void GameControl::switchScriptLayer(uint32_t /*tab*/) {
    screenNotBuilt(__func__);
}

void GameControl::switchSectionLayer(uint32_t /*storyId*/, bool /*noApply*/, uint32_t /*userId*/) {
    screenNotBuilt(__func__);
}

void GameControl::switchAssistFriends() {
    screenNotBuilt(__func__);
}

void GameControl::switchFormationLayer() {
    screenNotBuilt(__func__);
}

void GameControl::switchToFormationView() {
    screenNotBuilt(__func__);
}

void GameControl::loadBattleEnd() {
    screenNotBuilt(__func__);
}

void GameControl::switchSweepLayer(uint32_t /*storyId*/, uint32_t /*sectionId*/) {
    screenNotBuilt(__func__);
}
