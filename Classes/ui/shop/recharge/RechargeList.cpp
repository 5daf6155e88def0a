/*
 * Lists the recharge offers in the order of their pool, each with picture, name, description and a
 * price button. The flag in the player's welfare information decides how a button looks and which
 * message a tap brings. A tap opens a message box and nothing else.
 */
#include "ui/shop/recharge/RechargeList.h"

#include "config/ResPool.h"
#include "config/shop/RechargeRes.h"
#include "control/game/Shortcuts.h"
#include "model/welfare/WelfareInformation.h"
#include "ui/bag/BagParts.h"
#include "ui/common/list/ListParts.h"
#include "ui/common/list/ListRow.h"

using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace {

constexpr uint32_t kFlagBuyable = 0;
constexpr uint32_t kFlagBought = 1;
constexpr Color4 kOutline{0, 0, 0, 180};

// Only the offers that can be bought once have a flag.
std::optional<uint32_t> findFlag(uint32_t offerId) {
    const auto& flags = WelfareInformation::getInstance()->getRechargeInfor();
    // An offer without an entry gives an empty optional, which differs from an entry holding 0.
    const auto found = flags.find(offerId);
    return found == flags.end() ? std::nullopt : std::optional<uint32_t>(found->second);
}

void buyTouchEvent(uint32_t offerId) {
    // The flag is looked up again at the tap, so the message follows the present state and not the
    // one the row was drawn with. An offer without a flag is unequal to kFlagBought and gets the
    // second text.
    game().loadMsgNotify(MsgNotify::kOk, findFlag(offerId) == kFlagBought ? "不能再次购买" : "功能暂未开放");
}

void addBuyButton(Node* row, const RechargeRes& offer) {
    // Used as a condition, flag asks whether there is an entry at all, not whether its value is
    // nonzero. A flagged offer has its button 20 lower, which leaves space for the picture above
    // it, and one without a flag keeps it in the middle.
    const auto flag = findFlag(offer.getResId());
    Button* button = kit::addGeneralButton(row, 1, "", Place::inside(kAnchorMiddleRight).moved(-30, flag ? -20 : 0),
                                           [offerId = offer.getResId()] { buyTouchEvent(offerId); });
    const Node* ingot = kit::addPicture(button, "UIShop/shangchengchongzhijiemian_jinyan.png",
                                        Place::inside(kAnchorMiddleLeft).moved(10, 0));
    const Size size = button->getContentSize();
    // The price is centred between the ingot's right edge and the button's, then moved 8 to the
    // left. With edges at 50 and 150 it stands at 92.
    const float x = (ingot->getBoundingBox().getMaxX() + size.width) / 2 - 8;
    Label* price = kit::addLabel(button, std::to_string(offer.getPrice()) + "元", 23, {x, size.height / 2});
    price->setTextColor(color::kYellow);
    price->enableOutline(kOutline, 2);

    if (flag == kFlagBuyable) {
        kit::addPicture(row, "UIShop/shangchengchongzhijiemian_kegoumai.png",
                        Place::share(0, 0.5).moved(button->getBoundingBox().center().x, 40));
    } else if (flag) {
        // Every flag value other than kFlagBuyable ends here, not just kFlagBought.
        kit::setUsable(button, false);
    }
}

Widget* makeRow(const RechargeRes& offer, int place) {
    ListRow* row = ListRow::create(bag::kRowPicture, place);
    Node* body = row->getBody();
    const float iconWidth = bag::addRowIcon(body, offer.getImageName())->getContentSize().width;
    const float middle = body->getContentSize().height / 2;
    Label* name = kit::addLabel(body, offer.getName(), 30, {iconWidth + 25, middle + 10, kAnchorBottomLeft});
    name->setTextColor(color::kYellow);
    name->enableOutline(kOutline, 3);
    // The strip begins at half the icon's width, and its text is moved in by the other half plus
    // 15. For an icon 100 wide the strip starts at 50 and the text at 115, clear of the icon.
    Node* strip = kit::addPicture(body, "UIShop/shangchengchongzhijiemian_lang.png",
                                  Place(iconWidth / 2, middle - 10, kAnchorTopLeft).z(1));
    kit::addLabel(strip, offer.getDescription(), 20, Place::inside(kAnchorMiddleLeft).moved(iconWidth / 2 + 15, 0));
    addBuyButton(body, offer);
    return row;
}

}  // namespace

bool RechargeList::init() {
    if (!Node::init()) return false;
    ListView* list = kit::addList(this, {0, 0, kit::kDesignWidth, 713});
    for (int place = 0; const RechargeRes* offer : ResPool::getRechargeResPool()->getAll()) {
        list->pushBackCustomItem(makeRow(*offer, place++));
    }
    return true;
}
