// The arena.
#include "control/GameControl.h"
#include "ui/arena/PVPBattleEndLayer.h"
#include "ui/arena/PVPLayer.h"
#include "ui/arena/WeekRewardLayer.h"

// Opens the arena and its weekly rewards as home screens that slide in, and shows the end of a
// battle after removing every layer.
void GameControl::switchToPVPLayer() {
    beginHome();
    slideInScreen(PVPLayer::create());
}

void GameControl::switchToWeekRewardLayer() {
    beginHome();
    slideInScreen(WeekRewardLayer::create());
}

void GameControl::switchToPVPBattleEndLayer() {
    // The count is read once, before removals change it.
    for (int left = getLayerCount(); left > 0; --left) removeLastLayer(false);
    showScreen(PVPBattleEndLayer::create());
}
