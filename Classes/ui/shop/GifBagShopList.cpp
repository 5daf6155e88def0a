/*
 * Fills a list with the packs on sale and leads a tap on a buy button through the VIP, diamond and
 * bag checks to a question box. The tapped id is kept in m_resId for the list's owner, while the
 * question carries its own copy. A list that replaces another is first built by init and then
 * given the old one's state by takeOver, which needs the list view that init makes.
 */
#include "ui/shop/GifBagShopList.h"

#include <memory>

#include "config/ResPool.h"
#include "config/drop/PresentRes.h"
#include "control/game/Shortcuts.h"
#include "stage/base/Utf8.h"
#include "ui/bag/BagParts.h"
#include "ui/common/item/BagFlow.h"
#include "ui/common/item/OfferBox.h"
#include "ui/common/list/ListParts.h"
#include "ui/common/list/ListRow.h"
#include "ui/shop/Goods.h"

using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace {

constexpr size_t kMaxQuestionBytes = 255;
constexpr float kLineStep = 33;

// A retry or a tab may replace the list that asked while the box is up, so the asker keeps the goods' id itself, for
// as long as the box keeps the asker, and the box's data points to that copy.
offer_box::Asker askToBuy(uint32_t mallId) {
    // The goods are looked up anew each time the asker is called, so the question names the price
    // of that moment. It gives no question once the goods are off sale or have no pack.
    return [id = std::make_shared<const uint32_t>(mallId)]() -> std::optional<offer_box::Question> {
        const uint32_t mallId = *id;
        const MallRes* goods = shop::isOnSale(mallId) ? shop::findGoods(mallId) : nullptr;
        const PresentRes* pack = goods ? ResPool::getPresentResPool()->getRes(goods->getItemId()) : nullptr;
        if (!pack) return std::nullopt;
        // The text is cut to 255 bytes by whole characters. At 258 bytes, the closing question
        // mark goes first and leaves 257, then a Chinese character of three bytes goes and leaves
        // 254.
        std::string question = format("是否花费%u钻石购买%s?", goods->getCurPrice(), pack->getName().c_str());
        while (question.size() > kMaxQuestionBytes) utf8::popBack(question);
        return offer_box::Question{MsgNotify::kOkCancel, std::move(question), kMsgBuyGiftBag, id.get()};
    };
}

}  // namespace

bool GifBagShopList::init() {
    if (!Node::init()) return false;
    m_listView = kit::addList(this, {0, 0, kit::kDesignWidth, bag::kListHeight});
    for (int place = 0; const MallRes* goods : shop::listOnSale(true)) {
        const PresentRes* pack = ResPool::getPresentResPool()->getRes(goods->getItemId());
        // The place advances only when a row is made, so goods without a pack record leave no gap
        // in the numbering.
        if (pack) m_listView->pushBackCustomItem(makeRow(*goods, *pack, place++));
    }
    return true;
}

Widget* GifBagShopList::makeRow(const MallRes& goods, const PresentRes& pack, int place) {
    ListRow* row = ListRow::create(bag::kRowPicture, place);
    Node* body = row->getBody();
    // This handler and the buy button's refer to the goods record itself, not to a copy, so the
    // record has to outlive the row.
    Node* icon = bag::addRowIcon(body, pack.getImage(), [&goods] { game().loadGifBagInfoLayer(goods.getResId()); });
    // The cast holds only as long as addRowIcon makes a Button.
    static_cast<Button*>(icon)->setPressedActionEnabled(true);

    const Place line(icon->getContentSize().width + 20, body->getContentSize().height - 50, kAnchorBottomLeft);
    kit::addLabel(body, pack.getName(), 26, line, bag::kNameColor);
    kit::addLabel(body, goods.getDescription(), 22, line.moved(0, -kLineStep));
    kit::addLabel(body, format("原价: %u钻石    现价: %u钻石", goods.getOrigiPrice(), goods.getCurPrice()), 22,
                  line.moved(0, -2 * kLineStep));
    kit::addGeneralButton(body, 2, "UIButtonLabel/anniuwenzi_goumai.png",
                          Place::inside(kAnchorMiddleRight).moved(-20, 0), [this, &goods] { buyTouchEvent(goods); });
    return row;
}

void GifBagShopList::buyTouchEvent(const MallRes& goods) {
    // Set before the checks, so the id changes even when the purchase is refused. The checks stop
    // at the first failure, so the player meets one obstacle at a time.
    m_resId = goods.getResId();
    if (!shop::checkVip(goods) || !shop::checkDiamonds(goods) || !BagFlow::checkRoom(BagFlow::kItemBag)) return;
    offer_box::ask(askToBuy(m_resId));
}

void GifBagShopList::takeOver(const GifBagShopList& old) {
    kit::scrollTo(m_listView, kit::getScrolled(old.m_listView));
    // Goods no longer on sale are not carried over, and the new list keeps its own id, which is 0
    // before a tap.
    if (shop::isOnSale(old.m_resId)) m_resId = old.m_resId;
}
