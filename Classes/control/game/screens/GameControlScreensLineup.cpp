// The squad and its choosers.
#include "control/GameControl.h"
#include "ui/hero/lineup/HeroReplaceLayer.h"
#include "ui/hero/lineup/HeroSquad.h"
#include "ui/hero/lineup/SelectCaptainLayer.h"

void GameControl::switchToSquad() {
    beginHome();
    showScreen(HeroSquad::create());
}

// Both choosers start from beginSubScreen, while the squad screen itself starts from beginHome.
// The master flag goes to the chooser unchanged.
void GameControl::switchToHeroReplaceLayer(bool master) {
    beginSubScreen();
    slideInScreen(HeroReplaceLayer::create(master));
}

void GameControl::switchToSelectCaptainLayer() {
    beginSubScreen();
    slideInScreen(SelectCaptainLayer::create());
}
