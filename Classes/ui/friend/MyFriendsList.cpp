/*
 * Shows the player's friends page by page, with his own signature above them and a gift button in
 * each row. While makeRow builds the rows it also collects the ids of active friends, and of those
 * without a gift today, for setOnKeySendSTR, which serves them with one request. Handlers carry
 * friend ids rather than entries and look the friend up again when they run, because the list can
 * change while the rows stand. Replies go to FriendsLayer, which rebuilds this pane or calls back
 * into it.
 */
#include "ui/friend/MyFriendsList.h"

#include "control/GameControl.h"
#include "model/Model.h"
#include "model/friend/FriendListManage.h"
#include "model/player/GMPlayer.h"
#include "model/pool/PropsPool.h"
#include "stage/base/Log.h"
#include "stage/text/Label.h"
#include "stage/widget/Button.h"
#include "ui/common/LayerStack.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/list/ListParts.h"
#include "ui/common/list/ListRow.h"
#include "ui/friend/FriendParts.h"

using namespace stage;
using kit::Place;

namespace {

constexpr auto kList = FriendInfo::kFriendTypeFriend;
const std::string kSignPrefix = "签名:";

// Null once the player is no longer a friend, so callers have to check.
const FriendListInfo* findFriend(uint32_t friendId) {
    return FriendListManage::getManage()->getFriendById(kList, friendId);
}

uint32_t giftsLeft() {
    return PropsPool::getPropsPool()->getPlayerProperty(kPropsSendStrength);
}

void tell(const std::string& text) {
    GameControl::getControl()->loadMsgNotify(MsgNotify::kOk, text);
}

}  // namespace

bool MyFriendsList::init() {
    if (!BackpackBase::init()) return false;
    setBagSize(static_cast<int>(Model::getModel()->getPlayer()->getFriendBag()));
    setItemCount(FriendListManage::getManage()->getFriendCount(kList));
    initListVector();
    addPagePlate();
    initListView(1);
    // Both numbers on the plate are read back from the base, so they have to be set before this.
    kit::addCountPlate(this, format("好友:%d/%d", getItemCount(), getBagSize()));
    addSignature();
    return true;
}

void MyFriendsList::addSignature() {
    const Rect strip = friends::addTopStrip(this)->getBoundingBox();
    Node* edit = kit::addButton(
        this, "UICommonFile/wodehaoyoujiemian_xiugai_N.png", "UICommonFile/wodehaoyoujiemian_xiugai_S.png",
        {kit::kDesignWidth - 28, strip.getMidY(), kAnchorMiddleRight}, [this] { signTouchEvent(); });

    constexpr float kLeft = 30;
    // The window runs from kLeft to 10 short of the edit button: with the button's left edge at
    // 560 it is 560 - 10 - 30 = 520 wide.
    const Size room(edit->getBoundingBox().getMinX() - 10 - kLeft, strip.size.height);
    Node* window = kit::addGroup(this, {kLeft, strip.getMinY()}, room);
    // A long signature is cut at the window's edge instead of running under the edit button.
    window->setClippingEnabled(true);
    m_signLabel = kit::addLabel(window, kSignPrefix + Model::getModel()->getPlayer()->getSignName(), 24,
                                Place::inside(kAnchorMiddleLeft));
}

void MyFriendsList::initListView(int page) {
    // makeRow appends to both lists, so without clearing them a second build would enter friends
    // twice.
    m_activeIds.clear();
    m_unsentIds.clear();
    showPage(page, {.size = {kit::kDesignWidth, friends::kListHeight}, .margin = friends::kRowMargin},
             [this](int index) { return makeRow(FriendListManage::getManage()->getFriendByIndex(kList, index)); });
}

Widget* MyFriendsList::makeRow(const FriendListInfo* entry) {
    // An entry that is missing or has no hero gets no row, and so is not counted for gifts either.
    if (!entry || entry->getHeroResId() == 0) return nullptr;
    const uint32_t friendId = entry->getFriendId();
    if (friends::isActive(*entry)) {
        m_activeIds.push_back(friendId);
        // m_unsentIds is always filled from active friends, so when it has an entry, m_activeIds
        // has one too. setOnKeySendSTR relies on this.
        if (entry->getIsSendStrength() == 0) m_unsentIds.push_back(friendId);
    }
    ListRow* row = friends::makeRow(*entry, "登录", [this, friendId] { headTouchEvent(friendId); });
    addGiftButton(row->getBody(), *entry);
    return row;
}

void MyFriendsList::addGiftButton(Node* row, const FriendListInfo& entry) {
    const bool usable = giftsLeft() > 0 && friends::isActive(entry);
    // The first pair of pictures marks a friend who already has his gift. Once no gifts are left,
    // or for an inactive friend, the second set is used whether he has one or not, since it has a
    // picture for the disabled state.
    Button* gift = usable && entry.getIsSendStrength() != 0
                       ? Button::create("UICommonFile/youjian1_N.png", "UICommonFile/youjian1_S.png")
                       : Button::create("UICommonFile/youjian2_N.png", "UICommonFile/youjian2_S.png",
                                        "UICommonFile/youjian2_D.png");
    kit::add(row, gift, Place::inside(kAnchorMiddleRight).moved(-10, 0));
    kit::setUsable(gift, usable);
    gift->onTap([this, friendId = entry.getFriendId()] { sendTouchEvent(friendId); });
}

void MyFriendsList::signTouchEvent() {
    GameControl::getControl()->loadChangeSignLayer();
}

void MyFriendsList::headTouchEvent(uint32_t friendId) {
    // Only asks for the card. FriendsLayer::onCardArrived opens it when the reply comes, with the
    // index from getHeadIndex.
    if (findFriend(friendId)) GameControl::getControl()->getFriendInfo(friendId);
}

// From the answered request, not from the pane: a push may have built the pane anew since the head was tapped.
int MyFriendsList::getHeadIndex(const SentRequest& asked) const {
    return friends::indexIn(kList, asked.number(0));
}

void MyFriendsList::sendTouchEvent(uint32_t friendId) {
    const FriendListInfo* entry = findFriend(friendId);
    if (!entry) return;
    // The button stays usable for a friend who has his gift, so the tap is answered with a message
    // instead of a second request.
    if (entry->getIsSendStrength() != 0) return tell("今日已给TA赠送过了");
    GameControl::getControl()->postSendStrength({friendId});
}

void MyFriendsList::setOnKeySendSTR() {
    // Friends may have left the list since their rows were built.
    std::erase_if(m_unsentIds, [](uint32_t friendId) { return !findFriend(friendId); });
    // Asked before the empty list, so that a player with active friends learns that his gifts are
    // used up. Without active friends the next message fits better.
    if (!m_activeIds.empty() && giftsLeft() == 0) return tell("今日赠送次数已满,提高VIP等级可提高赠送次数");
    if (m_unsentIds.empty()) return tell("没有可以赠送体力的好友");
    // Drops the ids at the end: with 8 friends waiting and 5 gifts left, the first 5 in row order
    // are served. Zero gifts cannot reach this line, because waiting friends imply active ones and
    // the check above has returned.
    if (m_unsentIds.size() > giftsLeft()) m_unsentIds.resize(giftsLeft());
    GameControl::getControl()->postSendStrength(m_unsentIds);
}

void MyFriendsList::setChangeSign(const std::string& sign) {
    // Changes just the label, so the list keeps its page.
    m_signLabel->setString(kSignPrefix + sign);
    // The editor that told of it, wherever it lies: a box may have opened above it meanwhile.
    const auto isEditor = [](const RZDrawLayer& layer) { return layer.getTag() == kTagChangeSign; };
    if (RZDrawLayer* editor = kit::findTopmost<RZDrawLayer>(isEditor)) GameControl::getControl()->closePopup(editor);
}
