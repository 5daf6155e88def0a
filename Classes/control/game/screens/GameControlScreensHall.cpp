// The hall, its two bars and the player's menus.
#include "control/GameControl.h"

#include "ui/hall/HallItemsLayer.h"
#include "ui/hall/HallLayer.h"
#include "ui/hall/ScrollHallLayer.h"
#include "ui/hall/menus/ActivityLayer.h"
#include "ui/hall/menus/ChangeNameLayer.h"
#include "ui/hall/menus/ExchangeLayer.h"
#include "ui/hall/menus/OtherLayer.h"
#include "ui/hall/menus/PlayerInfoView.h"
#include "ui/hall/menus/TeamInfo.h"

// The bottom bar is the first layer of its group.
void GameControl::addBottomBar() {
    // Screens that call removeLayersAbove(1) to keep only this bar rely on its being the first
    // layer.
    addLayer(HallItemsLayer::create(), true, false);
}

void GameControl::addPlayerBar() {
    showScreen(HallLayer::create());
}

void GameControl::refreshPlayerBar(RZDrawLayer* layer) {
    // The cast gives null for a null pointer or a layer of another class, so a caller can pass
    // whichever layer it has and only the player's bar is refreshed.
    if (auto* bar = dynamic_cast<HallLayer*>(layer)) bar->setReflashInfo();
}

void GameControl::switchToHallLayer() {
    beginHome();
    showScreen(ScrollHallLayer::create());
}

void GameControl::switchToPlayerInfoView() {
    // The cover goes in before the popup, as it does for the exchange and the team below.
    loadBlackConver();
    showPopup(PlayerInfoView::create());
}

// Shown without loading a cover, unlike the other popups here.
void GameControl::switchToChangeNameLayer() {
    showPopup(ChangeNameLayer::create());
}

void GameControl::switchToActivityLayer() {
    // The activity and other menus are sub-screens, so they do not begin from home as the hall
    // does.
    beginSubScreen();
    showScreen(ActivityLayer::create());
}

void GameControl::switchToOtherLayer() {
    beginSubScreen();
    showScreen(OtherLayer::create());
}

void GameControl::switchToExchangeLayer() {
    loadBlackConver();
    showPopup(ExchangeLayer::create());
}

void GameControl::switchToTeamInfo() {
    loadBlackConver();
    showPopup(TeamInfo::create());
}
