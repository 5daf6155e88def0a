/*
 * Swaps one pane between the hero list and the fragment list, and routes the messages that concern
 * either. Taps on the button bar lead to toHeroInfoView or toChipView, which both empty the shared
 * group first, so at most one of the two pane pointers is set at a time. Box answers reach
 * updateForm, go to the bag flow and, if it does not take them, to takeAnswer, which sends the
 * composition. The reply to that comes back through updateNotify.
 */
#include "ui/hero/collection/HeroBag.h"

#include "control/game/Shortcuts.h"
#include "model/ModelNotifyId.h"
#include "ui/common/layout/Builders.h"
#include "ui/hero/collection/ComposeOrder.h"
#include "ui/hero/collection/HeroBagButtonBar.h"
#include "ui/hero/collection/HeroChipBackpack.h"
#include "ui/hero/collection/HeroInfoBackpack.h"

using namespace shortcuts;

bool HeroBag::init() {
    if (!RZDrawLayer::init()) return false;
    m_backpackNode = kit::addGroup(getContentNode(), {0, 137});
    // The bar has to exist before the first view is shown, because toHeroInfoView sets its current
    // tab and its side buttons.
    addButtonBar();
    toHeroInfoView();
    return true;
}

void HeroBag::addButtonBar() {
    m_buttonBar = HeroBagButtonBar::create();
    m_buttonBar->onSelect([this](int tab) { tab == HeroBagButtonBar::kHeroTab ? heroTouchEvent() : chipTouchEvent(); });
    m_buttonBar->setExtendEvent([this] { extendTouchEvent(); });
    m_buttonBar->setSellEvent([this] { sellTouchEvent(); });
    m_buttonBar->pushAsLayer();
}

void HeroBag::heroTouchEvent() {
    toHeroInfoView();
}

void HeroBag::chipTouchEvent() {
    toChipView();
}

void HeroBag::extendTouchEvent() {
    BagFlow::askToExtend(BagFlow::kHeroBag);
}

void HeroBag::sellTouchEvent() {
    game().switchToHeroSellLayer(kTagHeroSell);
}

// The pointers are cleared along with the children, since the null checks in the update methods
// use them to tell which pane is up.
void HeroBag::clearPane() {
    m_backpackNode->removeAllChildren();
    m_heroBackpack = nullptr;
    m_chipBackpack = nullptr;
}

void HeroBag::toHeroInfoView() {
    clearPane();
    m_heroBackpack = kit::add(m_backpackNode, HeroInfoBackpack::create(), {0, 0});
    m_buttonBar->setCurrent(HeroBagButtonBar::kHeroTab);
    m_buttonBar->showRightButtons();
}

void HeroBag::toChipView() {
    clearPane();
    m_chipBackpack = kit::add(m_backpackNode, HeroChipBackpack::create(), {0, 0});
    m_buttonBar->setCurrent(HeroBagButtonBar::kChipTab);
    m_buttonBar->hideRightButtons();
}

int HeroBag::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void* data) {
    if (tag == kFormMsgBoxAnswer) {
        if (!m_bagFlow.handleForm(tag, type, value)) takeAnswer(type, value, data);
        return 1;
    }
    // The list is read again after a change of protection in the hero popup, or once the upgrade
    // layer has closed. With the fragment pane up there is nothing to redraw.
    const bool heroesChanged =
        (tag == kTagHeroProperty && type == kFormRefresh) || (tag == kTagUESwitch && type == kFormClosed);
    if (heroesChanged && m_heroBackpack) m_heroBackpack->flashView();
    return 0;
}

void HeroBag::takeAnswer(uint32_t answer, uint32_t msgId, const void* data) {
    if (answer != MsgNotify::kAnswerOk) return;
    if (msgId == kMsgBagExtended) {
        game().switchToHeroBag();
    } else if (msgId == kMsgComposeHero && m_chipBackpack && data) {
        // The data is a ComposeOrder for this message id alone, so the cast relies on the check
        // above.
        const auto& order = *static_cast<const ComposeOrder*>(data);
        game().heroSynth(order.own, order.universal);
    }
}

int HeroBag::updateNotify(int code, int result, const void* data) {
    if (code == kNotifyResynced) {
        if (m_heroBackpack) m_heroBackpack->flashView();
        if (m_chipBackpack) m_chipBackpack->refresh();
        return 0;
    }
    if (code != kCmdHeroSynth) return m_bagFlow.handleNotify(code, result, data);
    // Builds the pane anew rather than refreshing it, so the preference for universal fragments
    // falls back to off. After a failure the old pane stays as it is.
    if (result == kErrNone) toChipView();
    return 1;
}
