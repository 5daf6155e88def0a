/*
 * Builds a dialog with a counter, a total price and two buttons, where each step of the counter
 * redraws both numbers through showCount. Confirming closes the dialog and then sends the count on
 * as a form, provided the diamonds suffice. A resync either closes the dialog or lowers the count.
 */
#include "ui/shop/BuyPropsLayer.h"

#include <algorithm>

#include "control/game/Shortcuts.h"
#include "framework/GameFont.h"
#include "stage/widget/RichText.h"
#include "ui/common/layout/Builders.h"
#include "ui/shop/Goods.h"

using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace {

constexpr float kRowStep = 50;

// The dialog, then its cover.
void closeTouchEvent() {
    game().removeLastLayer(false);
    game().removeLastLayer(false);
}

Place centered(float y, Place::Anchor anchor = {}) {
    return Place::share(0.5, 0, anchor).moved(0, y);
}

}  // namespace

bool BuyPropsLayer::init(uint32_t mallId) {
    m_goods = shop::findGoods(mallId);
    // The goods are looked up before the layer is set up, because every later step reads m_goods.
    if (!m_goods || !RZDrawLayer::init()) return false;
    kit::addTouchBlocker(getContentNode());
    Node* frame = kit::addPicture(getContentNode(), "UIShop/tongyongtishikuang.png", kit::kDesignCenter);
    const Node* title = kit::addPicture(frame, "UITitleLabel/biaotiwenzi_goumaidaoju.png",
                                        Place::inside(kAnchorMiddleTop).moved(0, -51));
    const float y = title->getBoundingBox().center().y;
    RichText* prompt = RichText::create({{"请选择购买", kGameFont, 28},
                                         {shop::describe(*m_goods).name, kGameFont, 28, color::kYellow},
                                         {"的数量", kGameFont, 28}});
    kit::add(frame, prompt, centered(y - kRowStep));
    // The counter must be added before the total, as addTotal calls showCount, which writes to
    // both labels. The rows lie 50 apart below the title's centre.
    addCounter(frame, y - 2 * kRowStep);
    addTotal(frame, y - 3 * kRowStep);
    addButtons(frame, y - 4 * kRowStep);
    return true;
}

void BuyPropsLayer::addCounter(Node* frame, float y) {
    Node* box = kit::addPicture(frame, "UIShop/goumaidaoju_heikuang_1.png", centered(y));
    m_countLabel = kit::addLabel(box, "", 24);
    kit::addButton(frame, "UIShop/jianhao_N.png", "UIShop/jianhao_S.png", Place::leftOf(box, 10),
                   [this] { subTouchEvent(); });
    kit::addButton(frame, "UIShop/jiahao_N.png", "UIShop/jiahao_S.png", Place::rightOf(box, 10),
                   [this] { addTouchEvent(); });
}

void BuyPropsLayer::addTotal(Node* frame, float y) {
    Node* line = kit::addGroup(frame, centered(y));
    const Node* caption = kit::addLabel(line, "总价：", 24, {0, 0, kAnchorMiddleLeft});
    m_totalLabel = kit::addLabel(line, "", 24, Place::rightOf(caption), color::kYellow);
    showCount();
    line->setPositionX(line->getPositionX() - m_totalLabel->getBoundingBox().getMaxX() / 2);
}

void BuyPropsLayer::addButtons(Node* frame, float y) {
    kit::addGeneralButton(frame, 1, "UIButtonLabel/anniuwenzi_queding.png",
                          centered(y, kAnchorMiddleRight).moved(-50, 0), [this] { confirmTouchEvent(); });
    kit::addGeneralButton(frame, 1, "UIButtonLabel/anniuwenzi_quxiao.png", centered(y, kAnchorMiddleLeft).moved(50, 0),
                          closeTouchEvent);
}

void BuyPropsLayer::showCount() {
    m_countLabel->setString(std::to_string(m_count));
    // The product is formed in 64 bits, so a high count cannot wrap the total.
    m_totalLabel->setString("钻石" + std::to_string(uint64_t{m_count} * m_goods->getCurPrice()));
}

int BuyPropsLayer::updateNotify(int code, int, const void*) {
    if (code != kNotifyResynced) return 0;
    // Goods that have left the sale close the dialog, and nothing of the layer is used after that.
    if (!shop::isOnSale(m_goods->getResId())) {
        game().closeCoveredPopup(this);
        return 0;
    }
    // This can only lower the count: with 3 left, 5 becomes 3 and 2 stays 2. Unlimited goods keep
    // theirs.
    if (shop::getLimit(*m_goods) != shop::kUnlimited) m_count = std::min(m_count, shop::getRemaining(*m_goods));
    showCount();
    return 0;
}

void BuyPropsLayer::subTouchEvent() {
    if (m_count > 1) --m_count;
    showCount();
}

void BuyPropsLayer::addTouchEvent() {
    // With 3 remaining, a tap at 3 changes nothing. Unlimited goods have no upper stop here.
    if (shop::getLimit(*m_goods) == shop::kUnlimited || m_count < shop::getRemaining(*m_goods)) ++m_count;
    showCount();
}

void BuyPropsLayer::confirmTouchEvent() const {
    // The goods and the count are taken out first, because closing removes this layer and its
    // members may go with it. Closing removes the last two layers, so it must come before
    // checkDiamonds can put up its recharge offer. The form gets a pointer to the local count,
    // which is valid only during the call.
    const MallRes& goods = *m_goods;
    const uint32_t count = m_count;
    closeTouchEvent();
    if (shop::checkDiamonds(goods, count)) game().updateForForm(kTagBuyProps, 0, kFormAct, 0, &count);
}
