#include "ui/hero/growth/evolution/HeroMaterialLayer.h"

#include "control/GameControl.h"
#include "ui/common/widget/TabBar.h"
#include "ui/hero/growth/GrowthParts.h"
#include "ui/hero/growth/evolution/HeroMaterialBackpack.h"

bool HeroMaterialLayer::init(uint32_t neededCount, const Selection& selection) {
    if (!RZDrawLayer::init()) return false;
    TabBar* title = TabBar::create({}, {.strip = growth::kChooseHeroTitle, .bottom = 952});
    title->addBackButton(backButtonTouchEvent, 20);
    addContentNode(title);
    kit::add(getContentNode(), HeroMaterialBackpack::create(neededCount, selection), growth::kListOrigin);
    return true;
}

void HeroMaterialLayer::backButtonTouchEvent() {
    GameControl::getControl()->closeSubScreen();
    GameControl::getControl()->updateForForm(kTagHeroMaterial, 0, kFormClosed);
}

int HeroMaterialLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t, const void* data) {
    if (tag != kTagHeroMaterialBackpack) return 0;
    if (type == kFormResult) GameControl::getControl()->updateForForm(kTagHeroMaterial, 0, kFormResult, 0, data);
    return 1;
}
