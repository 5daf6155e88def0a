// The hero bag and a hero's details.
#include "control/GameControl.h"

#include "ui/hero/collection/HeroBag.h"
#include "ui/hero/collection/HeroPropertyInfo.h"
#include "ui/hero/collection/HeroSellLayer.h"
#include "ui/hero/collection/SkillInfoView.h"

// Home is set up before the bag slides in; the sell screen further down goes through showScreen
// instead.
void GameControl::switchToHeroBag() {
    beginHome();
    slideInScreen(HeroBag::create());
}

void GameControl::switchToHeroProperty(uint32_t heroId) {
    loadBlackConver();
    showPopup(HeroPropertyInfo::create(heroId));
}

// Hero id and skill go to the popup as given; nothing is looked up or checked here.
void GameControl::switchToSkillInfoView(uint32_t heroId, SkillRef skill) {
    loadBlackConver();
    showPopup(SkillInfoView::create(heroId, skill));
}

// callerTag is only handed on to the sell layer.
void GameControl::switchToHeroSellLayer(uint32_t callerTag) {
    beginHome();
    showScreen(HeroSellLayer::create(callerTag));
}
