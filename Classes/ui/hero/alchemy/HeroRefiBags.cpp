#include "ui/hero/alchemy/HeroRefiBags.h"

#include "control/game/Shortcuts.h"
#include "ui/common/layout/Builders.h"
#include "ui/hero/alchemy/ChipRefiBackpack.h"
#include "ui/hero/alchemy/HeroRefiBackpack.h"
#include "ui/hero/alchemy/HeroRefiBagsButtonBar.h"

using namespace shortcuts;

bool HeroRefiBags::init() {
    if (!RZDrawLayer::init()) return false;
    m_backpackNode = kit::addGroup(getContentNode(), {0, 137});
    addButtonBar();
    m_isHero ? toheroSelectBackpack() : tochipSelectBackpack();
    return true;
}

void HeroRefiBags::addButtonBar() {
    m_buttonBar = HeroRefiBagsButtonBar::create();
    m_buttonBar->setTag(kTagHeroRefiBags);
    m_buttonBar->onSelect(
        [this](int tab) { tab == HeroRefiBagsButtonBar::kHeroTab ? toheroSelectBackpack() : tochipSelectBackpack(); });
    m_buttonBar->setBackEvent([] { game().updateForForm(kTagHeroRefiBags, 0, kFormClosed); });
    addContentNode(m_buttonBar);
}

void HeroRefiBags::toheroSelectBackpack() {
    showChooser(HeroRefiBagsButtonBar::kHeroTab, HeroRefiBackpack::create(m_heroList));
}

void HeroRefiBags::tochipSelectBackpack() {
    showChooser(HeroRefiBagsButtonBar::kChipTab, ChipRefiBackpack::create(m_fragList));
}

void HeroRefiBags::showChooser(int tab, stage::Node* chooser) {
    m_backpackNode->removeAllChildren();
    kit::add(m_backpackNode, chooser, {0, 0});
    m_buttonBar->setCurrent(tab);
}
