/*
 * Builds a row for each stamina gift, whose button claims the gift and whose avatar opens the
 * sender's card. A card that the pool lacks is requested, and m_cardUserId remembers whose it is
 * until the mail screen calls loadFriendInfo. A claim first passes two local checks; the screen
 * handles its reply and then builds a new list, so the rows here are not updated.
 */
#include "ui/mail/StrengthEmailList.h"

#include "control/GameControl.h"
#include "model/Model.h"
#include "model/friend/FriendInfoPool.h"
#include "model/friend/FriendListManage.h"
#include "model/mail/StrengthMailManage.h"
#include "model/player/GMPlayer.h"
#include "model/pool/PropsPool.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/Button.h"
#include "stage/widget/ListView.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/list/ListRow.h"
#include "ui/friend/FriendParts.h"
#include "ui/hall/StaminaClock.h"
#include "ui/mail/MailParts.h"

using namespace stage;
using kit::Place;

namespace {

constexpr uint32_t kUnitsPerPoint = GMPlayer::kStrengthUnitsPerPoint;

// The bar stands on the row's middle line and starts 20 under the avatar, which covers the overlap
// because it is placed at z 2. The caller gets the bar back to set the note below it.
Node* addNameBar(Node* row, const StrengthMail& gift, float avatarWidth) {
    Node* bar = kit::addPicture(row, "UIFriendsRes/wodehaoyoujiemian_mingzilan.png",
                                Place::share(0, 0.5, kAnchorBottomLeft).moved(avatarWidth - 20, 0));
    mail::addOutlinedLabel(bar, gift.getUserName(), 24, 3, Place::inside(kAnchorMiddleLeft).moved(30, -2))
        ->setTextColor(color::kYellow);
    Node* badge =
        kit::addPicture(bar, "UIEmail/chaxunyaoqingwodehaoyou_dengji.png", Place::share(1, 0.5).moved(-70, 0));
    kit::addLabel(bar, std::to_string(gift.getPlayerLv()), 20, Place::rightOf(badge, 5).moved(0, -2));
    return bar;
}

// Opens the sender's card, or asks the server for it and returns true. A sender in no list has none.
bool openOrFetchCard(uint32_t userId) {
    FriendInfo::FriendType list{};
    int index = 0;
    // This fills in the list and index that the card view needs. False ends the tap without a
    // request, so there is nothing to remember.
    if (!FriendListManage::getManage()->getFriendPos(userId, list, index)) return false;
    const bool missing = !FriendInfoPool::getPool()->getFriendInfo(userId);
    if (missing) {
        GameControl::getControl()->getFriendInfo(userId);
    } else {
        GameControl::getControl()->switchToFriendsInfoView(index, list, false);
    }
    return missing;
}

}  // namespace

bool StrengthEmailList::init() {
    if (!Node::init()) return false;
    const StrengthMailManage* box = StrengthMailManage::getManage();
    ListView* list = mail::addList(this, "体力邮件", box->getMailCount(), StrengthMailManage::getMaxStrengthCount(),
                                   "还没有小伙伴送您体力哦，快邀请好友一起来玩吧");
    for (int i = 0; i < box->getMailCount(); ++i) list->pushBackCustomItem(makeRow(*box->getMail(i), i));
    return true;
}

Widget* StrengthEmailList::makeRow(const StrengthMail& gift, int place) {
    ListRow* row = ListRow::create(mail::kRowPicture, place);
    Node* body = row->getBody();
    const uint32_t senderId = gift.getUserId();
    // The handlers copy the sender's and the mail's ids and hold no reference to the gift, so a
    // later tap does not depend on that mail object.
    const Node* avatar =
        friends::addAvatar(body, FriendListManage::getManage()->getFriendById(senderId),
                           Place::inside(kAnchorMiddleLeft).z(2), [this, senderId] { iconTouchEvent(senderId); });
    const float avatarWidth = avatar->getContentSize().width;
    const Node* nameBar = addNameBar(body, gift, avatarWidth);
    // Strength is stored in units, and the whole-number division drops any part of a point.
    const std::string note = format("送了您%u点体力  (剩余%s)", gift.getStrength() / kUnitsPerPoint,
                                    mail::describeDuration(gift.getRemainMinute()).c_str());
    mail::addNote(body, note, avatarWidth, nameBar->getBoundingBox().getMidY() - 50);
    kit::addButton(body, "UIEmail/youjiantili_N.png", "UIEmail/youjiantili_S.png", Place::share(1, 0.5).moved(-90, 0),
                   [mailId = gift.getMailIld()] { emailTouchEvent(mailId); })
        ->setPressedActionEnabled(true);
    return row;
}

void StrengthEmailList::emailTouchEvent(uint32_t mailId) {
    GameControl* game = GameControl::getControl();
    const GMPlayer* player = Model::getModel()->getPlayer();
    // Fullness is tested first, so a player who is both full and out of claims reads about the
    // full stamina. The props count holds the claims left today, and at 0 no request goes out.
    if (stamina::isFullInPoints(*player)) {
        game->loadMsgNotify(MsgNotify::kOk, "您的体力已满，请用完再来领取");
    } else if (PropsPool::getPropsPool()->getPlayerProperty(kPropsStrengthMail) == 0) {
        game->loadMsgNotify(MsgNotify::kOk, "今日体力领取次数已满");
    } else {
        game->usedStrengthMail(mailId);
    }
}

void StrengthEmailList::iconTouchEvent(uint32_t userId) {
    // Only a tap that had to send a request sets the id. A second such tap replaces the first, so
    // the card asked for last is the one that opens.
    if (openOrFetchCard(userId)) m_cardUserId = userId;
}

void StrengthEmailList::loadFriendInfo() {
    // The id is cleared before the card is looked up, so it serves one reply. Further replies find
    // 0 and do nothing until another tap sets it.
    if (m_cardUserId != 0) openOrFetchCard(std::exchange(m_cardUserId, 0));
}
