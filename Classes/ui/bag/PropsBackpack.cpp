/*
 * Shows the player's props page by page and gives each row a button that suits its kind. Taps are
 * checked here against room, key and count before a request is sent. The id is kept in m_resId,
 * because PropsBag asks for it when the reply arrives and settles the cost or the combination with
 * it.
 */
#include "ui/bag/PropsBackpack.h"

#include "config/ResPool.h"
#include "config/drop/ConsumeRes.h"
#include "config/pool/ResIdCfgPool.h"
#include "control/game/Shortcuts.h"
#include "model/pool/PropsPool.h"
#include "ui/bag/BagParts.h"
#include "ui/common/item/BagFlow.h"
#include "ui/common/list/ListRow.h"

using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace {

constexpr int kPiecesToCombine = 5;
// One past the last scroll that can be combined, so the top scroll itself gets no button for it.
constexpr uint32_t kTopScroll = kPropsScroll + 3;
constexpr const char* kUseWord = "UIButtonLabel/anniuwenzi_shiyong.png";

}  // namespace

bool PropsBackpack::isSynthType(uint32_t consumeType) {
    // Both ranges leave out their upper end: the three types from kPropsScroll on count, and those
    // from kPropsLineupPaper up to just before kPropsActivePoint.
    return (consumeType >= kPropsScroll && consumeType < kTopScroll) ||
           (consumeType >= kPropsLineupPaper && consumeType < kPropsActivePoint);
}

bool PropsBackpack::init() {
    if (!BackpackBase::init()) return false;
    // The count has to be known before the first page is filled at the end of init().
    setItemCount(player().getPropsCount());
    initListVector();
    addPagePlate();
    bag::addCarryPlate(this);
    initListView(1);
    return true;
}

void PropsBackpack::initListView(int page) {
    showPage(page, {.size = {kit::kDesignWidth, bag::kListHeight}, .position = {0, 5}, .margin = 5},
             [this](int index) { return makeRow(player().getPropsResId(index), getPlaceOnPage(index)); });
}

Widget* PropsBackpack::makeRow(uint32_t resId, int place) {
    const auto kind = bag::findPropsKind(resId);
    // No row is made for an id without a description or without an entry in the props pool.
    if (!kind || !PropsPool::getPropsPool()->getPropsInfo(resId)) return nullptr;

    ListRow* row = ListRow::create(bag::kRowPicture, place);
    Node* body = row->getBody();
    Node* icon = bag::addRowIcon(body, kind->image);
    kit::addLabel(icon, std::to_string(bag::countProps(resId)), 18, Place::inside(kAnchorBottomRight).moved(-12, 9))
        ->enableOutline({0, 0, 0, 200}, 2);

    const float x = icon->getContentSize().width + 30;
    const float middle = body->getContentSize().height / 2;
    Label* name = kit::addLabel(body, kind->name, 24, {x, middle - 5, kAnchorBottomLeft});
    // Lifts the name by its own height to clear the description: 30 high, its lower edge goes from
    // middle - 5 to middle + 25, while the description starts at middle + 5 and runs down.
    name->setPositionY(name->getPositionY() + name->getContentSize().height);
    kit::addParagraph(body, kind->description, 18, 350, {x, middle + 5, kAnchorTopLeft});
    addActions(body, resId, kind->usable);
    return row;
}

void PropsBackpack::addActions(Node* row, uint32_t resId, bool usable) {
    const Place place = Place::inside(kAnchorMiddleRight).moved(-10, 0);
    if (usable) kit::addGeneralButton(row, 2, kUseWord, place, [this, resId] { useTouchEvent(resId); });

    const ConsumeRes* consumable = ResPool::getConsumeResPool()->getRes(resId);
    // Props that are not consumables have at most the plain use button.
    if (!consumable) return;
    if (consumable->getConsumeType() == kPropsLuckCharm) {
        kit::addGeneralButton(row, 2, kUseWord, place, [] { game().loadRotaryTableLayer(); });
    } else if (isSynthType(consumable->getConsumeType())) {
        Node* button = kit::addGeneralButton(row, 2, "UIButtonLabel/anniuwenzi_hecheng.png", place,
                                             [this, resId] { synthTouchEvent(resId); });
        kit::addLabel(row, format("数量:%d/%d", bag::countProps(resId), kPiecesToCombine), 18, Place::above(button));
    }
}

void PropsBackpack::useTouchEvent(uint32_t resId) {
    if (!BagFlow::checkRoom()) return;
    // A gift bag needs a mystery key besides the bag itself; PropsBag takes both away after the
    // reply.
    if (ResPool::getResIdCfgPool()->getResType(resId) == kResGifBag && bag::countProps(kPropsMysteryKey) == 0) {
        return game().loadMsgNotify(MsgNotify::kOk, "需要神秘钥匙开启");
    }
    // Set only once the checks have passed, so a refused tap leaves the last sent id alone.
    m_resId = resId;
    game().openProps(resId);
}

void PropsBackpack::synthTouchEvent(uint32_t resId) {
    // Four are refused with a message, five are sent. The kind can be dereferenced because
    // makeRow() gives rows only to ids that have one.
    if (bag::countProps(resId) < kPiecesToCombine) {
        return game().loadMsgNotify(MsgNotify::kOk, bag::findPropsKind(resId)->name + "不足，合成失败");
    }
    m_resId = resId;
    game().propsSynth(resId);
}
