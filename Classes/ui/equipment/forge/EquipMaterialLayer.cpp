#include "ui/equipment/forge/EquipMaterialLayer.h"

#include "control/game/Shortcuts.h"
#include "ui/equipment/EquipParts.h"
#include "ui/equipment/forge/EquipMaterialBackpack.h"

using namespace shortcuts;

bool EquipMaterialLayer::init(uint32_t equId, const std::map<uint32_t, bool>& candidates) {
    if (!RZDrawLayer::init()) return false;
    equip::addTitleBar(getContentNode(), "UIEquipRes/xuanzetunshizhuangbei.png",
                       [] { game().updateForForm(kTagEquipMaterial, 0, kFormClosed); });
    kit::add(getContentNode(), EquipMaterialBackpack::create(equId, candidates), {0, 139, stage::kAnchorBottomLeft});
    setTag(kTagEquipMaterial);
    return true;
}

int EquipMaterialLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t, const void* data) {
    if (tag != kTagEquipMaterialBackpack || type != kFormResult) return 0;
    game().updateForForm(kTagEquipMaterial, 0, kFormResult, 0, data);
    return 1;
}
