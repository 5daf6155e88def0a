/*
 * Holds one pane at a time, for strengthening or for re-rolling, and builds it anew when a tab is
 * opened, the chooser closes or the state is fetched again. The non-null pane pointer tells which
 * one is on show, and replies and forms reach only that pane. The confirmed feed list is kept
 * here, since a strengthening pane does not outlive the next rebuild.
 */
#include "ui/equipment/forge/EquipSwitchLayer.h"

#include "control/game/Shortcuts.h"
#include "model/ModelNotifyId.h"
#include "ui/common/Resync.h"
#include "ui/equipment/EquipParts.h"
#include "ui/equipment/forge/EquipBaptizeLayer.h"
#include "ui/equipment/forge/EquipButtonBar.h"
#include "ui/equipment/forge/EquipStrengthLayer.h"

using namespace shortcuts;

bool EquipSwitchLayer::init(uint32_t equId, int tab, uint32_t callerTag) {
    if (!RZDrawLayer::init()) return false;
    m_equId = equId;
    m_callerTag = callerTag;
    m_paneHolder = equip::addPaneHolder(getContentNode());

    // Both pane openers use the holder and the bar, so the two must exist before the tab is opened
    // below. A tab value that matches neither constant leaves the holder empty.
    m_buttonBar = EquipButtonBar::create();
    m_buttonBar->setStrengEvent([this] { toStrengthLayer(); });
    m_buttonBar->setBaptizeEvent([this] { toBaptizeLayer(); });
    m_buttonBar->setBackEvent([this] { backTouchEvent(); });
    addContentNode(m_buttonBar);

    if (tab == EquipButtonBar::kTabStrengthen) toStrengthLayer();
    if (tab == EquipButtonBar::kTabBaptize) toBaptizeLayer();
    setTag(kTagEquipSwitch);
    return true;
}

// The pointers are cleared with the children, because the handlers below take a non-null one as a
// pane on show.
void EquipSwitchLayer::clearPane() {
    m_paneHolder->removeAllChildren();
    m_strengthLayer = nullptr;
    m_baptizeLayer = nullptr;
}

void EquipSwitchLayer::toStrengthLayer() {
    clearPane();
    m_strengthLayer = kit::add(m_paneHolder, EquipStrengthLayer::create(m_equId), {0, 0});
    m_buttonBar->setStrengthenEnable(false);
}

void EquipSwitchLayer::toBaptizeLayer() {
    clearPane();
    m_baptizeLayer = kit::add(m_paneHolder, EquipBaptizeLayer::create(m_equId), {0, 0});
    m_buttonBar->setBaptizeEnable(false);
}

// Runs for a confirmed and for a cancelled choice alike. After a cancel m_materials still holds
// the last confirmed list, so the new pane gets that one back.
void EquipSwitchLayer::closeChooser() {
    game().closeSubScreen();
    toStrengthLayer();
    if (m_strengthLayer) m_strengthLayer->setMaterialList(m_materials);
}

void EquipSwitchLayer::backTouchEvent() const {
    // Read before the screen closes, so that nothing after closeSubScreen touches a member.
    const bool overCover = m_callerTag == kTagEquipSwitch;
    game().closeSubScreen();
    if (overCover) game().removeLastLayer(false);
    game().updateForForm(kTagEquipSwitch, 0, kFormClosed);
}

// The pane is built again from the fetched state, and keeps of its feed what is still there.
void EquipSwitchLayer::showResynced() {
    kit::dropGone(m_materials, &GMPlayer::ownsEqu);
    if (m_baptizeLayer) return toBaptizeLayer();
    if (!m_strengthLayer) return;
    // A copy, because toStrengthLayer removes the pane that owns the list.
    feeding::IdList shown = m_strengthLayer->getMaterialList();
    kit::dropGone(shown, &GMPlayer::ownsEqu);
    toStrengthLayer();
    if (m_strengthLayer) m_strengthLayer->setMaterialList(shown);
}

int EquipSwitchLayer::updateNotify(int code, int result, const void*) {
    if (code == kNotifyResynced) showResynced();
    // A refused re-roll is left to the controller's error texts.
    if (code == kCmdEquBaptize && result == 0 && m_baptizeLayer) m_baptizeLayer->bapitzeAni();
    if (code != kCmdEquStrong) return 0;

    if (result != 0) {
        game().loadMsgNotify(MsgNotify::kOk, "强化失败!");
        return 1;
    }
    // The fed pieces are used up, and a later closeChooser would otherwise hand them to a new
    // pane. A refused request returns above and keeps the list.
    m_materials.clear();
    if (m_strengthLayer) m_strengthLayer->strengthAni();
    return 1;
}

int EquipSwitchLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void* data) {
    if (tag == kTagEquipMaterial) {
        if (type == kFormResult && data) m_materials = *static_cast<const std::vector<uint32_t>*>(data);
        if (type == kFormResult || type == kFormClosed) closeChooser();
        return 1;
    }
    if (tag == kFormMsgBoxAnswer && type == MsgNotify::kAnswerOk && value == kMsgRerollMaxAptitude && m_baptizeLayer) {
        m_baptizeLayer->comfirmBaptize();
    }
    return 0;
}
