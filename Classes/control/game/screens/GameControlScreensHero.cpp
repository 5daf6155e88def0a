// The hero bag and a hero's details.
#include "control/GameControl.h"

void GameControl::switchToHeroBag() {
    screenNotBuilt(__func__);
}

void GameControl::switchToHeroProperty(uint32_t /*heroId*/) {
    screenNotBuilt(__func__);
}

void GameControl::switchToSkillInfoView(uint32_t /*heroId*/, SkillRef /*skill*/) {
    screenNotBuilt(__func__);
}

void GameControl::switchToHeroSellLayer(uint32_t /*callerTag*/) {
    screenNotBuilt(__func__);
}
