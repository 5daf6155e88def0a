/*
 * Hosts one material list and stands between it and the growth screen. A refresh from the
 * evolution pane rebuilds the list with new candidates, while a result from the list is sent on
 * under this layer's own tag. A resync rebuilds the list too. Both rebuilds carry the present
 * ticks over, so these are read from the old list before replaceList swaps it.
 */
#include "ui/hero/growth/evolution/HeroMaterialLayer.h"

#include "control/GameControl.h"
#include "model/ModelNotifyId.h"
#include "ui/common/Resync.h"
#include "ui/common/list/ListSwap.h"
#include "ui/common/widget/TabBar.h"
#include "ui/hero/growth/GrowthParts.h"
#include "ui/hero/growth/evolution/HeroMaterialBackpack.h"

bool HeroMaterialLayer::init(uint32_t neededCount, const Selection& selection) {
    if (!RZDrawLayer::init()) return false;
    TabBar* title = TabBar::create({}, {.strip = growth::kChooseHeroTitle, .bottom = 952});
    title->addBackButton(backButtonTouchEvent, 20);
    addContentNode(title);
    // Kept because a rebuild after a resync brings no count of its own.
    m_neededCount = neededCount;
    m_backpack = kit::add(getContentNode(), HeroMaterialBackpack::create(neededCount, selection), growth::kListOrigin);
    return true;
}

void HeroMaterialLayer::backButtonTouchEvent() {
    GameControl::getControl()->closeSubScreen();
    GameControl::getControl()->updateForForm(kTagHeroMaterial, 0, kFormClosed);
}

// After a retry the heroes that a lost reply used up are no longer offered.
int HeroMaterialLayer::updateNotify(int code, int, const void*) {
    if (code != kNotifyResynced || !m_backpack) return 0;
    // A copy, since entries are dropped from it and the list that owns the original is about to be
    // replaced.
    Selection selection = m_backpack->getSelection();
    kit::dropGone(selection, &GMPlayer::ownsHero);
    m_backpack = kit::replaceList(getContentNode(), m_backpack, HeroMaterialBackpack::create(m_neededCount, selection),
                                  growth::kListOrigin);
    return 0;
}

// The candidates that the evolution pane found afresh; a hero keeps his tick.
void HeroMaterialLayer::showCandidates(uint32_t neededCount, Selection candidates) {
    const Selection& ticked = m_backpack->getSelection();
    for (auto& [id, chosen] : candidates) {
        const auto it = ticked.find(id);
        // The flags that came with the candidates are overwritten. With 7 and 9 ticked and 7 and 8
        // offered, 7 stays ticked, 8 starts unticked and 9 drops out.
        chosen = it != ticked.end() && it->second;
    }
    m_neededCount = neededCount;
    m_backpack = kit::replaceList(getContentNode(), m_backpack, HeroMaterialBackpack::create(m_neededCount, candidates),
                                  growth::kListOrigin);
}

int HeroMaterialLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void* data) {
    if (tag == kTagHeroEvolutionPane && type == kFormRefresh && data && m_backpack) {
        showCandidates(value, *static_cast<const Selection*>(data));
        return 1;
    }
    if (tag != kTagHeroMaterialBackpack) return 0;
    if (type == kFormResult) GameControl::getControl()->updateForForm(kTagHeroMaterial, 0, kFormResult, 0, data);
    return 1;
}
