// Upgrading, evolving and refining heroes.
#include "control/GameControl.h"

#include "ui/hero/alchemy/HeroRefiBags.h"
#include "ui/hero/alchemy/HeroRefiSwitchLayer.h"
#include "ui/hero/growth/UESwitchLayer.h"
#include "ui/hero/growth/evolution/HeroMaterialLayer.h"
#include "ui/hero/growth/evolution/WaitEvolutionLayer.h"
#include "ui/hero/growth/upgrade/HeroSwallowLayer.h"

// Opens the screens on which heroes are upgraded, evolved and refined, handing each the hero, tab
// or selection it starts with. All are sub-screens except the refining screen, which begins from
// home.
void GameControl::switchToUELayer(uint32_t heroId, int tab, uint32_t callerTag) {
    beginSubScreen();
    showScreen(UESwitchLayer::create(heroId, tab, callerTag));
}

// The second argument has no effect. This is the one screen here that slides in.
void GameControl::switchToHeroSwallowLayer(const IdList& selected, bool /*unused*/) {
    beginSubScreen();
    slideInScreen(HeroSwallowLayer::create(selected));
}

void GameControl::loadHeroMaterialLayer(uint32_t neededCount, const Selection& chosen) {
    beginSubScreen();
    showScreen(HeroMaterialLayer::create(neededCount, chosen));
}

void GameControl::loadWaitEvolutionLayer() {
    beginSubScreen();
    showScreen(WaitEvolutionLayer::create());
}

// beginHome is used here, while the bags from which heroes and fragments are chosen open as a
// sub-screen.
void GameControl::switchToHeroRefiSwitchLayer() {
    beginHome();
    showScreen(HeroRefiSwitchLayer::create());
}

void GameControl::LoadHeroRefiBags(bool heroTab, const IdList& heroIds, const std::vector<Fragment>& fragments) {
    beginSubScreen();
    showScreen(HeroRefiBags::create(heroTab, heroIds, fragments));
}
