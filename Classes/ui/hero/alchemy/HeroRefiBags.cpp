/*
 * Shows one chooser at a time under m_backpackNode and swaps it when a tab is selected. After
 * init() one of m_heroBackpack and m_chipBackpack is set and the other is null, which is how
 * showResynced() knows what to rebuild. Both tabs start from m_heroList and m_fragList, so ticks
 * that were not confirmed are lost on a change of tab.
 */
#include "ui/hero/alchemy/HeroRefiBags.h"

#include "control/game/Shortcuts.h"
#include "model/ModelNotifyId.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/list/ListSwap.h"
#include "ui/hero/alchemy/ChipRefiBackpack.h"
#include "ui/hero/alchemy/HeroRefiBackpack.h"
#include "ui/hero/alchemy/HeroRefiBagsButtonBar.h"
#include "ui/hero/alchemy/RefineChoice.h"

using namespace shortcuts;

bool HeroRefiBags::init() {
    if (!RZDrawLayer::init()) return false;
    m_backpackNode = kit::addGroup(getContentNode(), {0, 137});
    addButtonBar();
    // Comes last because showChooser() uses both the node and the button bar.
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
    // The other chooser is about to be removed with the node's children, so its pointer must not
    // outlive it.
    m_chipBackpack = nullptr;
    m_heroBackpack = HeroRefiBackpack::create(m_heroList);
    showChooser(HeroRefiBagsButtonBar::kHeroTab, m_heroBackpack);
}

void HeroRefiBags::tochipSelectBackpack() {
    m_heroBackpack = nullptr;
    m_chipBackpack = ChipRefiBackpack::create(m_fragList);
    showChooser(HeroRefiBagsButtonBar::kChipTab, m_chipBackpack);
}

void HeroRefiBags::showChooser(int tab, BackpackBase* chooser) {
    m_backpackNode->removeAllChildren();
    kit::add(m_backpackNode, chooser, {0, 0});
    m_buttonBar->setCurrent(tab);
}

// The open chooser is built again from the fetched state, with its ticks and its page, less what has gone.
void HeroRefiBags::showResynced() {
    // The opening choices are trimmed too, since a later change of tab starts from them.
    refining::dropGone(m_heroList);
    refining::dropGone(m_fragList);
    // Takes the pointer by reference so that the member follows the new chooser. The choice is
    // copied because it is trimmed before the new chooser receives it.
    const auto rebuild = [this]<class Chooser>(Chooser*& chooser) {
        auto choice = chooser->getChoice();
        refining::dropGone(choice);
        chooser = kit::replaceList(m_backpackNode, chooser, Chooser::create(choice), {0, 0});
    };
    if (m_heroBackpack) rebuild(m_heroBackpack);
    if (m_chipBackpack) rebuild(m_chipBackpack);
}

int HeroRefiBags::updateNotify(int code, int, const void*) {
    if (code == kNotifyResynced) showResynced();
    return 0;
}
