// The weapon screen's upgrade pane: before and after, for one level or for as many as the coins pay for.
#pragma once

#include "stage/widget/Layout.h"

namespace equip {
struct Weapon;
}

class SancUpgradeLayer : public stage::Layout {
public:
    // Any number of levels but 1 asks for as many as possible. Null when the hero has no weapon.
    static SancUpgradeLayer* create(uint32_t heroId, uint32_t levels) {
        return stage::create<SancUpgradeLayer>(heroId, levels);
    }

    using Layout::init;
    bool init(uint32_t heroId, uint32_t levels);

    void upgradeAni(uint32_t levels);
    // Shows the weapon as the model now holds it, in the same mode.
    void refresh();

private:
    bool layerInit(uint32_t levels);
    void addWeapon(const equip::Weapon& weapon);
    void addPreview(const equip::Weapon& weapon);
    void addControls(uint32_t affordableLevels);

    void selectedEvent() const;
    void btTouchEvent() const;

    uint32_t m_heroId = 0;
    uint32_t m_levels = 0;
    uint32_t m_costGold = 0;
    bool m_oneLevel = true;
    stage::Node* m_frame = nullptr;
    stage::Widget* m_upgradeButton = nullptr;
};
