#include "ui/friend/FriendsInfoView.h"

#include "control/GameControl.h"
#include "framework/image/CutImage.h"
#include "model/ModelNotifyId.h"
#include "model/friend/FriendListManage.h"
#include "ui/common/LayerStack.h"
#include "ui/common/Resync.h"
#include "ui/common/layout/Builders.h"
#include "ui/friend/FriendParts.h"

using namespace stage;

bool FriendsInfoView::init(int index, FriendInfo::FriendType type, bool withActions) {
    if (!RZDrawLayer::init()) return false;
    m_type = type;
    m_withActions = withActions;
    kit::addTouchBlocker(getContentNode());
    const Size size = CutImage::create(CutImage::kFriendInfoPanel)->getContentSize();
    m_panel = kit::addGroup(getContentNode(), kit::Place(kit::kDesignCenter, kAnchorMiddle).z(1), size);
    addSwiping();
    setFriendsInfoView(FriendListManage::getManage()->getFriendByIndex(type, index));
    setTag(kTagFriendsInfo);
    return true;
}

void FriendsInfoView::setRemindLabel(const std::string& text) {
    kit::showHint(getContentNode(), text);
}

void FriendsInfoView::ExBTNTouchEvent() {
    GameControl* game = GameControl::getControl();
    if (m_type == FriendInfo::kFriendTypeSearch) {
        game->postApplyFriend(m_entry->getFriendId());
    } else if (m_type == FriendInfo::kFriendTypeFriend) {
        game->loadMsgNotify(MsgNotify::kOkCancel, "你确定要删除好友" + m_entry->getName(), m_entry->getFriendId(),
                            this);
    }
}

void FriendsInfoView::closeTouchEvent() {
    if (m_type == FriendInfo::kFriendTypeSearch) FriendListManage::getManage()->clearFriend(m_type);
    GameControl* game = GameControl::getControl();
    // A retry can close the card under its delete question, whose answer carries the card: nothing is left to ask.
    const auto asksOfThisCard = [this](const MsgNotify& box) { return box.getData() == this; };
    for (MsgNotify* question : kit::findOnStack<MsgNotify>(asksOfThisCard)) game->removeLayer(question, false);
    game->closeCoveredPopup(this);
}

int FriendsInfoView::updateNotify(int code, int result, const void* data) {
    switch (code) {
        case kNotifyResynced: showResynced(kit::getResyncNotice(data)); return 0;
        case kCmdGetFriendInfo: return onCardArrived(result);
        case kCmdApplyFriend: {
            const char* hint = friends::getApplyHint(result);
            if (hint) setRemindLabel(hint);
            return hint != nullptr;
        }
        case kCmdDeleteFriend:
            if (result != 0) return result == kErrFailed;
            closeOnFormerFriend();
            return 1;
        default: return 0;
    }
}

void FriendsInfoView::closeOnFormerFriend() {
    closeTouchEvent();
    GameControl::getControl()->updateForForm(kTagFriendsInfo, 0, kFormRefresh);
}

// A friend deleted unanswered is no longer listed in the fetched state. A neighbour's card that went with the link
// never comes: the card it was swiped from comes back to rest, and can be swiped again.
void FriendsInfoView::showResynced(const ResyncNotice& notice) {
    if (m_type == FriendInfo::kFriendTypeFriend && m_entry &&
        !FriendListManage::getManage()->getFriendById(FriendInfo::kFriendTypeFriend, m_entry->getFriendId())) {
        return closeOnFormerFriend();
    }
    if (notice.findSent(this, kCmdGetFriendInfo)) comeToRest();
}

int FriendsInfoView::onCardArrived(int result) {
    if (result == kErrFailed) {
        GameControl::getControl()->loadMsgNotify(MsgNotify::kOk, "获取好友信息失败", kMsgFriendCardFailed);
        return 1;
    }
    // The neighbour that the card asked for, if he is still listed.
    const SentRequest* asked = GameControl::getControl()->answeringFrom(this);
    FriendListInfo* neighbour =
        asked ? FriendListManage::getManage()->getFriendById(m_type, asked->number(0)) : nullptr;
    if (result == 0 && neighbour) setFriendsInfoView(neighbour);
    comeToRest();
    return result == 0;
}

int FriendsInfoView::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void* data) {
    if (tag != kFormMsgBoxAnswer || type != MsgNotify::kAnswerOk) return 0;
    // The confirmation's id is the friend's, which can be any number: only its data tells it from other boxes.
    if (data == this) {
        // He may have ended the friendship himself while the card was open.
        if (FriendListManage::getManage()->getFriendById(FriendInfo::kFriendTypeFriend, value)) {
            GameControl::getControl()->postDeleteFriend(value);
        } else {
            closeOnFormerFriend();
        }
        return 1;
    }
    if (value != kMsgFriendCardFailed) return 0;
    m_panel->removeAllChildren();
    closeTouchEvent();
    return 1;
}
