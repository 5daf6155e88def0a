/*
 * Fills a scrolling list with one row for each of the single goods on sale and decides what a tap
 * on a buy button leads to. Each row shows name, picture, price and, for limited goods, how many
 * may still be bought today. A tap stores the goods' id and passes a chain of checks, then ends in
 * a refusal, a question, the quantity dialog or the m_buyOne handler. The answers to the dialog
 * and to the stamina question come back to PropsShop, which finds the goods of the dialog through
 * getResId().
 */
#include "ui/shop/PropsShopList.h"

#include "config/ResPool.h"
#include "config/drop/ConsumeRes.h"
#include "config/drop/DropConsumeRes.h"
#include "control/game/Shortcuts.h"
#include "ui/bag/BagParts.h"
#include "ui/common/item/BagFlow.h"
#include "ui/common/item/OfferBox.h"
#include "ui/common/item/StaminaOffer.h"
#include "ui/common/list/ListParts.h"
#include "ui/common/list/ListRow.h"
#include "ui/hall/StaminaClock.h"
#include "ui/shop/Goods.h"

using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace {

constexpr uint32_t kCoinGoodsId = 53000000;
constexpr uint32_t kHeroBagGoodsId = 53000002;
constexpr uint32_t kItemBagGoodsId = 53000003;

shop::Look getItemName(const MallRes& goods) {
    shop::Look look = shop::describe(goods);
    // The goods' item id leads to a drop record and that one to the consumable. Either may be
    // missing, and then the name from describe() stays.
    const DropConsumeRes* drop = ResPool::getDropConsumeResPool()->getRes(goods.getItemId());
    const ConsumeRes* consumable = drop ? ResPool::getConsumeResPool()->getRes(drop->getConsumeId()) : nullptr;
    if (consumable && consumable->getConsumeType() == kPropsCoin) look.name = "一袋金币";
    if (look.name.empty()) look.name = "无";
    return look;
}

std::string describeRemaining(const MallRes& goods) {
    // Coins and stamina are counted in purchases (次), other goods in pieces (个).
    const bool inTimes = goods.getResId() == kCoinGoodsId || goods.getResId() == MallRes::kStrengthGoodsId;
    return "(今日还可购买" + std::to_string(shop::getRemaining(goods)) + (inTimes ? "次)" : "个)");
}

void addPrice(Node* row, uint32_t diamonds, Vec2 center) {
    Node* pair = kit::addGroup(row, center);
    Node* icon = kit::addPicture(pair, "UIAltar/tongyongzuanshi.png", {0, 0, kAnchorMiddleLeft});
    const Node* number = kit::addLabel(pair, std::to_string(diamonds), 22, Place::rightOf(icon));
    // The icon starts at 0 inside the pair, so the right edge of the number is the width of both.
    // If it lies at 80, the pair moves to 40 left of the centre, and icon and number are centred
    // together.
    pair->setPositionX(center.x - number->getBoundingBox().getMaxX() / 2);
}

// The order of the tests decides which box appears: full stamina first, then a used-up daily
// limit, and the offer with its price only when neither applies. Without a record for the goods
// there is no question.
std::optional<offer_box::Question> askForStamina() {
    const MallRes* goods = shop::findGoods(MallRes::kStrengthGoodsId);
    if (!goods) return std::nullopt;
    if (auto full = StaminaOffer::askIfFull(stamina::isFullInPoints(player()))) return full;
    if (shop::getRemaining(*goods) == 0) {
        return offer_box::Question{MsgNotify::kOk, "当前体力购买次数已满\n提升VIP等级可获得更多的购买次数"};
    }
    return offer_box::Question{MsgNotify::kOkCancel,
                               format("您的体力不足,花费%u钻石可快速补充120体力", goods->getCurPrice()),
                               kMsgBuyStrength};
}

}  // namespace

bool PropsShopList::init(BuyHandler buyOne) {
    if (!Node::init()) return false;
    m_buyOne = std::move(buyOne);
    m_listView = kit::addList(this, {0, 0, kit::kDesignWidth, bag::kListHeight});
    for (int place = 0; const MallRes* goods : shop::listOnSale(false)) {
        m_listView->pushBackCustomItem(makeRow(*goods, place++));
    }
    return true;
}

Widget* PropsShopList::makeRow(const MallRes& goods, int place) {
    ListRow* row = ListRow::create(bag::kRowPicture, place);
    Node* body = row->getBody();
    const shop::Look look = getItemName(goods);
    Node* icon = bag::addRowIcon(body, look.image);
    // Goods without a picture of their own get a general one in its place.
    if (look.image.empty()) kit::addPicture(icon, "UIEquipRes/tongyongkuang1.png");

    const Size size = body->getContentSize();
    const Place line(icon->getContentSize().width + 30, size.height - 50, kAnchorBottomLeft);
    kit::addLabel(body, look.name, 26, line, bag::kNameColor);
    // A limit of 5 shows the remaining count, while one of 999 or more counts as no limit and
    // shows nothing.
    if (shop::getLimit(goods) < shop::kUnlimited) kit::addLabel(body, describeRemaining(goods), 22, line.moved(200, 0));
    kit::addParagraph(body, goods.getDescription(), 22, 400,
                      {icon->getContentSize().width + 30, size.height - 60, kAnchorTopLeft});

    // The goods are captured by reference, so the record has to outlive the button. It is the one
    // listOnSale() points to, not a copy made for the row.
    const Node* button = kit::addGeneralButton(body, 2, "UIButtonLabel/anniuwenzi_goumai.png",
                                               Place::inside(kAnchorMiddleRight).moved(-20, -10),
                                               [this, &goods] { buyTouchEvent(goods); });
    // The price is centred over the button, so the button has to be placed first.
    addPrice(body, goods.getCurPrice(), {button->getBoundingBox().center().x, size.height / 2 + 30});
    return row;
}

void PropsShopList::buyTouchEvent(const MallRes& goods) {
    // Stored before any check can return, because the quantity dialog reports only a count and
    // PropsShop asks this list which goods it was for.
    m_resId = goods.getResId();
    // Tested ahead of VIP level and diamonds, so a player with full stamina is told that rather
    // than what he lacks.
    if (m_resId == MallRes::kStrengthGoodsId && stamina::isFullInPoints(player())) return offer_box::ask(askForStamina);
    if (!shop::checkVip(goods)) return;
    // Diamonds and room for a single piece are not checked on this path, as the count is still
    // open.
    if (goods.getIsChoiceQTY() == 1) return game().loadBuyPropsLayer(m_resId);
    if (!shop::checkDiamonds(goods) || !shop::checkRoom(goods)) return;
    // With a full bag, whatever needs no place in it is bought without a question.
    if (!BagFlow::hasRoom(BagFlow::kItemBag)) return m_buyOne(goods);

    switch (m_resId) {
        // An OK here comes back to PropsShop::confirmed() as kMsgBuyStrength, and the purchase is
        // sent from there rather than through m_buyOne.
        case MallRes::kStrengthGoodsId: return offer_box::ask(askForStamina);
        case kHeroBagGoodsId: return BagFlow::askToExtend(BagFlow::kHeroBag);
        case kItemBagGoodsId: return BagFlow::askToExtend(BagFlow::kItemBag);
        default: return m_buyOne(goods);
    }
}

void PropsShopList::takeOver(const PropsShopList& old) {
    // The rows were added in init(), so the list already has its full length when it is scrolled.
    kit::scrollTo(m_listView, kit::getScrolled(old.m_listView));
    // If the old goods are gone, m_resId keeps this list's own value, which is 0 until a button is
    // tapped.
    if (shop::isOnSale(old.m_resId)) m_resId = old.m_resId;
}
