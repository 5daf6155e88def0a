/*
 * Holds one pane at a time under a tab bar and replaces it whenever the tab changes or its data
 * has to be shown afresh. The panes send the requests, while the replies and message box answers
 * come back here. Since the props pane remembers which item it sent, that id must be read before
 * the pane is replaced. LayerStatus keeps the chosen tab, which decides what opens first and what
 * a resync rebuilds.
 */
#include "ui/bag/PropsBag.h"

#include "config/ResPool.h"
#include "config/pool/ResIdCfgPool.h"
#include "control/game/Shortcuts.h"
#include "model/ModelNotifyId.h"
#include "ui/bag/BagParts.h"
#include "ui/bag/EquipBackpack.h"
#include "ui/bag/EquipFlagList.h"
#include "ui/bag/PropsBackpack.h"

using namespace shortcuts;

bool PropsBag::init() {
    if (!RZDrawLayer::init()) return false;
    setTag(kTagPropsBag);
    // Comes before showTab(), because showPane() switches the bar's buttons and marks the current
    // tab.
    addTabBar();
    player().resetEquSort();
    showTab(LayerStatus::getInstance()->getPropsListStat());
    return true;
}

void PropsBag::addTabBar() {
    m_bar = PropsBagButtonBar::create();
    m_bar->onSelect([this](int tab) {
        showTab(static_cast<uint32_t>(tab));
        LayerStatus::getInstance()->setPropsListStat(static_cast<uint32_t>(tab));
    });
    m_bar->setExtendEvent([] { BagFlow::askToExtend(BagFlow::kItemBag); });
    m_bar->setSellEvent([] { game().switchToEquipSellLayer(); });
    m_bar->pushAsLayer();
}

void PropsBag::showTab(uint32_t tab) {
    switch (tab) {
        case LayerStatus::kBagTabProps: return toPropsView();
        case LayerStatus::kBagTabEqu: return toEquipView();
        // Any value other than the first two tabs lands on the fragments.
        default: return toFlagView();
    }
}

// Rebuilt after a combination or a spin of the wheel, the list stays where the player had it.
void PropsBag::toPropsView() {
    // Read before showPane() removes the old list. Coming from another tab there is no place, and
    // the new list stays as its init() left it.
    const auto place = getListPlace();
    showPane(LayerStatus::kBagTabProps, PropsBackpack::create(), 137);
    if (place) returnTo(*place);
}

void PropsBag::toEquipView() {
    showPane(LayerStatus::kBagTabEqu, EquipBackpack::create(), 137);
}

void PropsBag::toFlagView() {
    showPane(LayerStatus::kBagTabEquFrag, EquipFlagList::create(), 133);
}

// The new pane is already built when the old one is removed, as callers create it in the argument.
// Selling is offered on the equipment tab only.
void PropsBag::showPane(LayerStatus::PropsTab tab, stage::Node* pane, float y) {
    getContentNode()->removeChild(m_pane);
    m_pane = kit::add(getContentNode(), pane, {0, y});
    tab == LayerStatus::kBagTabEqu ? m_bar->twoButtonShow() : m_bar->oneButtonShow();
    m_bar->setCurrent(static_cast<int>(tab));
}

const PropsBackpack* PropsBag::getPropsPane() const {
    // Gives null for another kind of pane, and also before the first one is shown.
    return dynamic_cast<const PropsBackpack*>(m_pane);
}

PropsBackpack* PropsBag::getPropsPane() {
    return dynamic_cast<PropsBackpack*>(m_pane);
}

std::optional<BackpackBase::ListPlace> PropsBag::getListPlace() const {
    if (!getPropsPane()) return std::nullopt;
    return getPropsPane()->getPlace();
}

void PropsBag::returnTo(const BackpackBase::ListPlace& place) {
    if (PropsBackpack* pane = getPropsPane()) pane->showPlace(place);
}

// The tab shows what the retry fetched, and a paged list stays where the player had it.
void PropsBag::showResynced() {
    // Asks for the base class, so props and equipment both keep their place; the fragment list is
    // not paged and is simply rebuilt.
    const auto* list = dynamic_cast<const BackpackBase*>(m_pane);
    const auto place = list ? std::optional(list->getPlace()) : std::nullopt;
    showTab(LayerStatus::getInstance()->getPropsListStat());
    auto* fresh = dynamic_cast<BackpackBase*>(m_pane);
    if (!fresh || !place) return;
    fresh->showPlace(*place);
}

int PropsBag::updateNotify(int code, int result, const void* data) {
    switch (code) {
        // Returns 0 although it was acted on, whereas the bag's own replies return 1 whether or
        // not they succeeded. Other codes go to m_bags.
        case kNotifyResynced: showResynced(); return 0;
        case kCmdOpenProps:
            if (result == 0 && data) finishOpening(*static_cast<const GainedItemMap*>(data));
            return 1;
        case kCmdEquSynth:
            if (result == 0) game().loadMsgNotify(MsgNotify::kOk, "兑换成功", kMsgExchanged);
            return 1;
        case kCmdPropsSynth:
            if (result == 0) finishCombining();
            return 1;
        default: return m_bags.handleNotify(code, result, data);
    }
}

// The reply has added the gains already, but does not say what they cost.
void PropsBag::finishOpening(const GainedItemMap& gained) {
    const uint32_t resId = getPropsPane() ? getPropsPane()->getResId() : 0;
    const auto kind = bag::findPropsKind(resId);
    // The costs are booked here: one key if the item was a gift bag, then one of the item itself,
    // both before the gains are shown.
    if (ResPool::getResIdCfgPool()->getResType(resId) == kResGifBag) player().useUpProps(kPropsMysteryKey, 1);
    if (kind) player().useUpProps(resId, 1);
    game().loadBagOpenLayer(gained, kind ? kind->name : "", false);
}

void PropsBag::finishCombining() {
    if (!getPropsPane()) return;
    // The order matters: toPropsView() puts in a new pane whose remembered id is 0, and the
    // rebuilt list should read the props as they are after the combination.
    game().handlePropsSynth(getPropsPane()->getResId());
    toPropsView();
    kit::showHint(getContentNode(), "合成成功");
}

int PropsBag::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void*) {
    if (tag == kTagEquipSwitch) {
        // The popup may have changed the pieces, so the equipment list is built again.
        if (type == kFormClosed) toEquipView();
        return 1;
    }
    if (tag != kFormMsgBoxAnswer) return 0;
    // m_bags sees each answer first. What it does not handle goes on only if it was an OK.
    if (m_bags.handleForm(tag, type, value) || type != MsgNotify::kAnswerOk) return 1;
    switch (value) {
        case kMsgExchanged: toFlagView(); break;
        case kMsgWheelClosed: toPropsView(); break;
        case kMsgBagExtended: game().switchToPropsBag(); break;
        default: break;
    }
    return 1;
}
