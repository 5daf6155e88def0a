// Upgrading, evolving and refining heroes.
#include "control/GameControl.h"

void GameControl::switchToUELayer(uint32_t /*heroId*/, int /*tab*/, uint32_t /*callerTag*/) {
    screenNotBuilt(__func__);
}

void GameControl::switchToHeroSwallowLayer(const IdList& /*selected*/, bool /*unused*/) {
    screenNotBuilt(__func__);
}

void GameControl::loadHeroMaterialLayer(uint32_t /*neededCount*/, const Selection& /*chosen*/) {
    screenNotBuilt(__func__);
}

void GameControl::loadWaitEvolutionLayer() {
    screenNotBuilt(__func__);
}

void GameControl::switchToHeroRefiSwitchLayer() {
    screenNotBuilt(__func__);
}

void GameControl::LoadHeroRefiBags(bool /*heroTab*/, const IdList& /*heroIds*/,
                                   const std::vector<Fragment>& /*fragments*/) {
    screenNotBuilt(__func__);
}
