// Equipment and weapons.
#include "control/GameControl.h"
#include "ui/equipment/EquPropertyInfo.h"
#include "ui/equipment/forge/EquipMaterialLayer.h"
#include "ui/equipment/forge/EquipSwitchLayer.h"
#include "ui/equipment/replace/EquipReplaceLayer.h"
#include "ui/equipment/weapon/SancSwitchLayer.h"
#include "ui/equipment/weapon/WeaponPropertyInfo.h"

// Opens the screens for equipment and weapons. Full screens call beginSubScreen before they are
// created and shown, while the two property views are popups over the black cover.
void GameControl::switchToEquipLayer(uint32_t equId, int tab, uint32_t callerTag) {
    beginSubScreen();
    showScreen(EquipSwitchLayer::create(equId, tab, callerTag));
}

void GameControl::loadEquipMaterialLayer(uint32_t equId, const Selection& chosen) {
    beginSubScreen();
    showScreen(EquipMaterialLayer::create(equId, chosen));
}

void GameControl::switchToEquipReplaceLayer(uint32_t heroId, const IdList& candidates) {
    beginSubScreen();
    showScreen(EquipReplaceLayer::create(heroId, candidates));
}

void GameControl::switchToEquPropertyInfo(uint32_t heroId, uint32_t equId, bool heroActions, bool hideForge) {
    EquPropertyInfo* popup = EquPropertyInfo::create(heroId, equId, heroActions, hideForge);
    // The popup is created and checked before the cover is loaded; otherwise a failed creation
    // would leave the cover with nothing on it.
    if (!popup) return;
    loadBlackConver();
    showPopup(popup);
}

// The weapon is reached through its hero, so this takes a hero id where the equipment screen takes
// an equipment id.
void GameControl::switchToSancLayer(uint32_t heroId, int tab) {
    beginSubScreen();
    showScreen(SancSwitchLayer::create(heroId, tab));
}

void GameControl::switchToWeaponPropertyInfo(uint32_t heroId) {
    WeaponPropertyInfo* popup = WeaponPropertyInfo::create(heroId);
    // Returning here leaves the current screen uncovered.
    if (!popup) return;
    loadBlackConver();
    showPopup(popup);
}
