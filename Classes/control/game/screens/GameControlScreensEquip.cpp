// Equipment and weapons.
#include "control/GameControl.h"

void GameControl::switchToEquipLayer(uint32_t /*equId*/, int /*tab*/, uint32_t /*callerTag*/) {
    screenNotBuilt(__func__);
}

void GameControl::loadEquipMaterialLayer(uint32_t /*equId*/, const Selection& /*chosen*/) {
    screenNotBuilt(__func__);
}

void GameControl::switchToEquipReplaceLayer(uint32_t /*heroId*/, const IdList& /*candidates*/) {
    screenNotBuilt(__func__);
}

void GameControl::switchToEquPropertyInfo(uint32_t /*heroId*/, uint32_t /*equId*/, bool /*heroActions*/,
                                          bool /*hideForge*/) {
    screenNotBuilt(__func__);
}

void GameControl::switchToSancLayer(uint32_t /*heroId*/, int /*tab*/) {
    screenNotBuilt(__func__);
}

void GameControl::switchToWeaponPropertyInfo(uint32_t /*heroId*/) {
    screenNotBuilt(__func__);
}
