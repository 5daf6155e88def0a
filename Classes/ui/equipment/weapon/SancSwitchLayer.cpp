/*
 * Keeps one pane at a time, upgrade or evolution, in a holder under a button bar that persists
 * across switches. The bar's callbacks and init choose the pane, and choosing empties the holder
 * and builds a new one. The upgrade pane reports through forms sent under its own tag, which
 * updateForm turns into a mode switch or an upgrade request. The answer comes back through
 * updateNotify, which starts the animation of whichever pane is showing.
 */
#include "ui/equipment/weapon/SancSwitchLayer.h"

#include "control/game/Shortcuts.h"
#include "model/ModelNotifyId.h"
#include "ui/equipment/EquipParts.h"
#include "ui/equipment/weapon/SancButtonBar.h"
#include "ui/equipment/weapon/SancEvolutionLayer.h"
#include "ui/equipment/weapon/SancUpgradeLayer.h"

using namespace shortcuts;

bool SancSwitchLayer::init(uint32_t heroId, int tab) {
    if (!RZDrawLayer::init()) return false;
    m_heroId = heroId;
    m_paneHolder = equip::addPaneHolder(getContentNode());

    m_buttonBar = SancButtonBar::create();
    m_buttonBar->setUpgradeEvent([this] { toUpgradeLayer(); });
    m_buttonBar->setEvoluEvent([this] { toEvolutionLayer(); });
    m_buttonBar->setBackEvent(backTouchEvent);
    addContentNode(m_buttonBar);

    if (tab == SancButtonBar::kTabUpgrade) toUpgradeLayer();
    if (tab == SancButtonBar::kTabEvolution) toEvolutionLayer();
    setTag(kTagSancSwitch);
    return true;
}

// Resets both pointers with the children, since updateNotify takes a non-null pointer as the sign
// that its pane is showing.
void SancSwitchLayer::clearPane() {
    m_paneHolder->removeAllChildren();
    m_upgradeLayer = nullptr;
    m_evolutionLayer = nullptr;
}

void SancSwitchLayer::toUpgradeLayer(uint32_t levels) {
    clearPane();
    m_upgradeLayer = kit::add(m_paneHolder, SancUpgradeLayer::create(m_heroId, levels), {0, 0});
    m_buttonBar->setUpgradeEnable(false);
}

void SancSwitchLayer::toEvolutionLayer() {
    clearPane();
    m_evolutionLayer = kit::add(m_paneHolder, SancEvolutionLayer::create(m_heroId), {0, 0});
    m_buttonBar->setEvolutionEnable(false);
}

// Uses no member, so it can still send the closing form after the layer has been removed.
void SancSwitchLayer::backTouchEvent() {
    game().closeSubScreen();
    game().removeLastLayer(false);
    game().updateForForm(kTagSancSwitch, 0, kFormClosed);
}

int SancSwitchLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void*) {
    if (tag != kTagSancUpgradePane) return 0;
    if (type == kFormRefresh) {
        // Has to precede toUpgradeLayer, whose clearPane empties the holder and nulls
        // m_upgradeLayer.
        m_keptUpgradeLayer = m_upgradeLayer;
        toUpgradeLayer(value);
    } else if (type == kFormResult) {
        game().sancUpgrade(m_heroId, value);
    }
    return 1;
}

// Nothing is consumed, so that a refusal gets the controller's error text.
int SancSwitchLayer::updateNotify(int code, int result, const void* data) {
    if (code == kNotifyResynced) {
        if (m_upgradeLayer) m_upgradeLayer->refresh();
        if (m_evolutionLayer) m_evolutionLayer->refresh();
        return 0;
    }
    if (result != 0) return 0;
    if (code == kCmdSancUpgrade && m_upgradeLayer && data)
        m_upgradeLayer->upgradeAni(*static_cast<const uint32_t*>(data));
    if (code == kCmdSancEvolve && m_evolutionLayer) m_evolutionLayer->evoluAni();
    return 0;
}
