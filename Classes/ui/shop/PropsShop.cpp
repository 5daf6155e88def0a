/*
 * Runs the shop layer, where one of two lists is shown at a time with the tab bar beside it. A tap
 * in the goods list, a count from the quantity dialog and an OK on a question box all lead to
 * buy(), which only sends the request. The server's reply arrives in updateNotify(), which holds
 * the purchase in m_held and opens the success box. The OK on that box reaches confirmed(), which
 * applies the held purchase and switches to the shop again.
 */
#include "ui/shop/PropsShop.h"

#include <utility>

#include "control/game/Shortcuts.h"
#include "model/pool/MallPool.h"
#include "ui/common/Resync.h"
#include "ui/common/layout/Place.h"
#include "ui/shop/GifBagShopList.h"
#include "ui/shop/PropsShopList.h"

using namespace shortcuts;

namespace {

// The replacement takes up the old list's place and choice.
template <typename List>
void takeOver(const stage::Node* old, stage::Node* replacement) {
    // A null pointer casts to null, and so does a list of the other kind, so nothing is carried
    // over unless both nodes are of type List.
    const auto* before = dynamic_cast<const List*>(old);
    auto* after = dynamic_cast<List*>(replacement);
    if (before && after) after->takeOver(*before);
}

}  // namespace

bool PropsShop::init() {
    if (!RZDrawLayer::init()) return false;
    setTag(kTagPropsShop);
    // The bar has to exist before a view is chosen, because showList() marks the current tab on
    // it.
    addTabBar();
    LayerStatus::getInstance()->getMallListStat() == LayerStatus::kMallTabProps ? toPropsView() : toGifBagView();
    return true;
}

void PropsShop::addTabBar() {
    m_buttonBar = PropsShopButtonBar::create();
    m_buttonBar->onSelect([this](int tab) { tab == LayerStatus::kMallTabProps ? toPropsView() : toGifBagView(); });
    m_buttonBar->setRechargeEvent([] { game().switchToRechargeLayer(kTagPropsShop); });
    m_buttonBar->pushAsLayer();
}

void PropsShop::toPropsView() {
    showList(LayerStatus::kMallTabProps, PropsShopList::create([this](const MallRes& goods) { buy(goods, 1); }));
}

void PropsShop::toGifBagView() {
    showList(LayerStatus::kMallTabGiftBag, GifBagShopList::create());
}

// The lists as the state just fetched has them, where the player left them. That state holds the purchase whose
// answer the link took, whatever came of it, and the one held for the OK of its answer.
void PropsShop::showFetchedState() {
    // Emptied first, so that a late OK on the success box finds no goods in confirmed() and cannot
    // hand them over a second time.
    m_held = {};
    // showList() removes the old list from its parent and overwrites m_list. This reference keeps
    // the old list alive until takeOver() has read it.
    const stage::RefPtr<stage::Node> old(m_list);
    if (LayerStatus::getInstance()->getMallListStat() == LayerStatus::kMallTabProps) {
        toPropsView();
        takeOver<PropsShopList>(old.get(), m_list);
    } else {
        toGifBagView();
        takeOver<GifBagShopList>(old.get(), m_list);
    }
}

void PropsShop::showList(LayerStatus::MallTab tab, stage::Node* list) {
    // The stored tab is what init() and showFetchedState() read to open the same list again.
    LayerStatus::getInstance()->setMallListStat(tab);
    getContentNode()->removeChild(m_list);
    m_list = kit::add(getContentNode(), list, {0, 143});
    m_buttonBar->setCurrent(static_cast<int>(tab));
}

int PropsShop::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void* data) {
    if (tag == kTagBuyProps && data) buyQuantity(*static_cast<const uint32_t*>(data));
    // The bag flow sees a box answer first, and one that it handles goes no further. For the rest,
    // value is the id of the message that was answered.
    if (tag != kFormMsgBoxAnswer || m_bags.handleForm(tag, type, value)) return 0;
    if (type == MsgNotify::kAnswerOk) confirmed(value, data);
    return 0;
}

void PropsShop::buyQuantity(uint32_t count) {
    // The dialog sends only a count; the goods are those tapped last in the list. On the pack tab
    // the cast gives null and the count is dropped.
    const auto* list = dynamic_cast<const PropsShopList*>(m_list);
    const MallRes* goods = list ? shop::findGoods(list->getResId()) : nullptr;
    // The list opens the dialog before its own check for room, so the whole count is checked here.
    if (goods && shop::checkRoom(*goods, count)) buy(*goods, count);
}

void PropsShop::confirmed(uint32_t msgId, const void* data) {
    if (msgId == kMsgBuyGiftBag && data) {
        if (const MallRes* pack = shop::findGoods(*static_cast<const uint32_t*>(data))) buy(*pack, 1);
    } else if (msgId == kMsgBuyStrength) {
        const MallRes* stamina = shop::findGoods(MallRes::kStrengthGoodsId);
        if (stamina && shop::checkDiamonds(*stamina)) buy(*stamina, 1);
    } else if (msgId == kMsgBought && m_held.goods) {
        // The exchange empties m_held before apply() starts, so one purchase is applied once
        // however often the OK arrives.
        shop::apply(std::exchange(m_held, {}));
        game().switchToPropsShop();
    }
}

void PropsShop::buy(const MallRes& goods, uint32_t count) {
    // updateNotify() reads the id and the count back from the sent request as numbers 0 and 2, so
    // their places here matter.
    game().buyProps(goods.getResId(), goods.getGoodsType(), count);
}

int PropsShop::updateNotify(int code, int result, const void* data) {
    if (code == kNotifyResynced) {
        showFetchedState();
        return 0;
    }
    if (code != kCmdBuyProps) return m_bags.handleNotify(code, result, data);
    // What was bought is the record's: the reply does not say. Its price has not changed since, as only this reply's
    // own afterwards can.
    if (result != 0) return 1;
    const SentRequest* sent = game().answeringFrom(this);
    const MallRes* goods = sent ? shop::findGoods(sent->number(0)) : nullptr;
    Mall* entry = goods ? MallPool::getMallPool()->getMallInfo(goods->getResId()) : nullptr;
    if (!entry) return 0;
    shop::Purchase answered{.goods = goods, .count = sent->number(2), .unitPrice = goods->getCurPrice()};
    // The bought count rises with the reply, while the goods themselves wait for the OK.
    entry->addCount(static_cast<int>(answered.count));
    // Without data the list of new item ids stays empty.
    if (data) answered.newItemIds = *static_cast<const NewItemIdList*>(data);
    m_held = std::move(answered);
    game().loadMsgNotify(MsgNotify::kOk, "购买成功", kMsgBought);
    return 1;
}
