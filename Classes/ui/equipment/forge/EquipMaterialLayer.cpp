/*
 * Hosts the candidate list under a title bar and passes its result on to whoever handles the
 * kTagEquipMaterial form. The list's result comes in through updateForm and goes out again under
 * this screen's tag with the same data pointer, while the back button sends a closed event
 * instead.
 */
#include "ui/equipment/forge/EquipMaterialLayer.h"

#include "control/game/Shortcuts.h"
#include "model/ModelNotifyId.h"
#include "ui/common/list/ListSwap.h"
#include "ui/equipment/EquipParts.h"
#include "ui/equipment/forge/EquipMaterialBackpack.h"
#include "ui/equipment/forge/Feeding.h"

using namespace shortcuts;

bool EquipMaterialLayer::init(uint32_t equId, const std::map<uint32_t, bool>& candidates) {
    if (!RZDrawLayer::init()) return false;
    equip::addTitleBar(getContentNode(), "UIEquipRes/xuanzetunshizhuangbei.png",
                       [] { game().updateForForm(kTagEquipMaterial, 0, kFormClosed); });
    // showCandidates builds the list for m_equId, so the id has to be set first.
    m_equId = equId;
    showCandidates(candidates);
    setTag(kTagEquipMaterial);
    return true;
}

void EquipMaterialLayer::showCandidates(const std::map<uint32_t, bool>& candidates) {
    m_backpack = kit::replaceList(getContentNode(), m_backpack, EquipMaterialBackpack::create(m_equId, candidates),
                                  {0, 139, stage::kAnchorBottomLeft});
}

// The fetched list orders the pieces anew, so the candidates are taken from it again, with the ticks still valid.
int EquipMaterialLayer::updateNotify(int code, int, const void*) {
    // The ticks are read from the old list before showCandidates replaces it.
    if (code == kNotifyResynced && m_backpack) showCandidates(feeding::getCandidates(m_equId, m_backpack->getTicked()));
    return 0;
}

int EquipMaterialLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t, const void* data) {
    if (tag != kTagEquipMaterialBackpack || type != kFormResult) return 0;
    game().updateForForm(kTagEquipMaterial, 0, kFormResult, 0, data);
    return 1;
}
