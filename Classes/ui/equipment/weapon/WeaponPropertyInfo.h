// The popup that shows a hero's weapon. For one of the player's own heroes it leads to the weapon screen.
#pragma once

#include "config/player/UnlockFunctionRes.h"
#include "framework/scene/RZDrawLayer.h"

namespace equip {
struct Weapon;
}

class WeaponPropertyInfo : public RZDrawLayer {
public:
    // Null when there is no such hero, or it has no weapon.
    static WeaponPropertyInfo* create(uint32_t heroId) { return stage::create<WeaponPropertyInfo>(heroId); }

    using RZDrawLayer::init;
    bool init(uint32_t heroId);

private:
    void initInfoLayer(const equip::Weapon& weapon);
    void addHeader(const equip::Weapon& weapon);
    void addProperties(const equip::Weapon& weapon);
    void addButtons(stage::Node* panel);
    void openWeaponScreen(UnlockFunctionRes::FunctionType function, int tab) const;

    void closeTouchEvent();
    void upgradeTouchEvent() const;
    void evoluteTouchEvent() const;

    uint32_t m_heroId = 0;
    stage::Node* m_infoNode = nullptr;
};
