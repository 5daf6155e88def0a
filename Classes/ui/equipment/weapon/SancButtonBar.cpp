/*
 * Passes a tab selection to one of two handlers; any index other than kTabUpgrade counts as
 * evolution.
 */
#include "ui/equipment/weapon/SancButtonBar.h"

#include "ui/equipment/EquipParts.h"

bool SancButtonBar::init() {
    onSelect([this](int tab) { tab == kTabUpgrade ? m_upgradeEvent() : m_evolutionEvent(); });
    return TabBar::init({"UIButtonLabel/anniuwenzi_shengji.png", "UIButtonLabel/anniuwenzi_jinjie.png"},
                        {.strip = equip::kTabStrip});
}
