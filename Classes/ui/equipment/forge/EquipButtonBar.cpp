/*
 * Routes a tab selection to one of two stored handlers, which must be set before a selection
 * fires.
 */
#include "ui/equipment/forge/EquipButtonBar.h"

#include "ui/equipment/EquipParts.h"

bool EquipButtonBar::init() {
    onSelect([this](int tab) { tab == kTabStrengthen ? m_strengthenEvent() : m_baptizeEvent(); });
    return TabBar::init({"UIButtonLabel/daanniuwenzi_qianghua.png", "UIButtonLabel/anniuwenzi_daxilian.png"},
                        {.strip = equip::kTabStrip});
}
