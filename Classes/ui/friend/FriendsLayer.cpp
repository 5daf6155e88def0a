/*
 * Runs the friends screen: a tab bar and, in m_contentNode, the one pane that belongs to the
 * current tab. A tab's handler builds a new pane through showPane, and later code asks
 * shown<Pane>() which one is there. Command results arrive in updateNotify, and answers from other
 * layers in updateForm; both pass them to the pane if it is the right one. update polls for new
 * friend applications to set the red dot.
 */
#include "ui/friend/FriendsLayer.h"

#include "control/GameControl.h"
#include "model/ModelNotifyId.h"
#include "model/friend/FriendListManage.h"
#include "model/pool/PropsPool.h"
#include "stage/base/Log.h"
#include "ui/common/layout/Builders.h"
#include "ui/friend/AddFriendsList.h"
#include "ui/friend/FriendParts.h"
#include "ui/friend/MyFriendsList.h"
#include "ui/friend/RequestFriendsList.h"

using enum FriendInfo::FriendType;

namespace {

constexpr float kPaneBottom = 142;
constexpr unsigned kFramesPerPoll = 30;

GameControl& game() {
    return *GameControl::getControl();
}

}  // namespace

bool FriendsLayer::init() {
    if (!RZDrawLayer::init()) return false;
    // The bar and the content node must both exist before the first pane is shown, as showPane
    // uses them.
    addTabBar();
    m_contentNode = kit::addGroup(getContentNode(), {0, kPaneBottom}, {kit::kDesignWidth, kit::kDesignHeight});
    m_startTab == FriendsBTNbar::kTabInvite ? requestFriendsTouchEvent() : myFriendsTouchEvent();
    scheduleUpdate();
    return true;
}

void FriendsLayer::addTabBar() {
    m_btnBar = FriendsBTNbar::create();
    m_btnBar->setMyFriendsEvent([this] { myFriendsTouchEvent(); });
    m_btnBar->setAddFriendsEvent([this] { addFriendsTouchEvent(); });
    m_btnBar->setRequesFriendsEvent([this] { requestFriendsTouchEvent(); });
    m_btnBar->setExtendBTNEvent([this] { oneKeyTouchEvent(); });
    m_btnBar->pushAsLayer();
}

void FriendsLayer::myFriendsTouchEvent() {
    showPane(FriendsBTNbar::kTabMyFriends, MyFriendsList::create());
}

void FriendsLayer::addFriendsTouchEvent() {
    showPane(FriendsBTNbar::kTabAddFriends, AddFriendsList::create());
}

void FriendsLayer::requestFriendsTouchEvent() {
    showPane(FriendsBTNbar::kTabInvite, RequestFriendsList::create());
}

void FriendsLayer::oneKeyTouchEvent() {
    // One button serves two tabs, so the pane shown decides its duty. The bar hides it on the
    // add-friends tab, which leaves the invitation pane for the other branch.
    if (MyFriendsList* list = shown<MyFriendsList>()) {
        list->setOnKeySendSTR();
    } else {
        game().switchToRequestRewardLayer();
    }
}

void FriendsLayer::showPane(FriendsBTNbar::Tab tab, stage::Node* pane) {
    // Keeps exactly one child in the node. shown() reads the first child without checking that
    // there is one, and pointers to the old pane must not be used after this line.
    m_contentNode->removeAllChildren();
    m_contentNode->addChild(pane);
    m_btnBar->setButtonsDisenable(tab);
}

void FriendsLayer::refreshFriendList() {
    // Builds the pane anew, which returns the player to the first page; showResynced restores his
    // place instead.
    if (shown<MyFriendsList>()) myFriendsTouchEvent();
}

void FriendsLayer::refreshApplications() {
    if (AddFriendsList* pane = shown<AddFriendsList>()) pane->initListView();
}

void FriendsLayer::setRemindLabel(const std::string& text) {
    kit::showHint(getContentNode(), text);
}

void FriendsLayer::update(float) {
    const FriendListManage* lists = FriendListManage::getManage();
    // Polls in frame 1, then 31, 61 and so on, so the dot is right from the first frame without a
    // check in each one.
    if (++m_frameCount % kFramesPerPoll != 1 || !lists) return;
    lists->getNotify(kFriendTypeApply) ? m_btnBar->setAddFriendNewRemind() : m_btnBar->reSetAddFriendNewRemind();
}

// The pane shows the lists as the retry fetched them; the friends' pages stay where the player had them.
void FriendsLayer::showResynced() {
    if (const MyFriendsList* list = shown<MyFriendsList>()) {
        // Copied before the rebuild, since the list it comes from is removed with the old pane.
        const BackpackBase::ListPlace place = list->getPlace();
        myFriendsTouchEvent();
        if (MyFriendsList* fresh = shown<MyFriendsList>()) fresh->showPlace(place);
    }
    refreshApplications();
    if (RequestFriendsList* pane = shown<RequestFriendsList>()) pane->initLayer();
}

int FriendsLayer::updateNotify(int code, int result, const void* data) {
    switch (code) {
        case kNotifyResynced: showResynced(); return 0;
        case kCmdSearchFriend: onSearched(result, data); return 1;
        case kCmdApplyFriend: return onApplied(result);
        case kCmdGetFriendInfo: return onCardArrived(result);
        case kCmdAcceptFriend:
        case kCmdRejectFriend:
            // A failed answer to an application changes nothing here and returns 0.
            if (result != 0) return 0;
            if (code == kCmdAcceptFriend && shown<AddFriendsList>()) setRemindLabel("添加好友成功");
            refreshApplications();
            return 1;
        case kCmdSendStrength:
            if (result == 0) onStaminaGiven();
            return 1;
        // Matters just while the applications are on show; on the other tabs the poll in update
        // sets the dot.
        case kCmdNotifyNewFriendApply: refreshApplications(); return 1;
        case kCmdNotifyAcceptFriend: refreshFriendList(); return 0;
        case kCmdInviteCode: onInviteCodeAnswered(result); return 1;
        default: return 0;
    }
}

void FriendsLayer::onSearched(int result, const void* foundId) {
    if (result != 0) return setRemindLabel("目标不存在");
    // The data, when there is any, points to the id of the player found. Without it, or with id 0,
    // no card is requested.
    const uint32_t userId = foundId ? *static_cast<const uint32_t*>(foundId) : 0;
    if (userId != 0) game().getFriendInfo(userId);
    // Until a search has succeeded, onCardArrived opens no card over the add-friends pane.
    m_noSearchResult = false;
}

int FriendsLayer::onApplied(int result) {
    const char* hint = friends::getApplyHint(result);
    // Failures are told on every tab, a success just on the add-friends tab.
    if (hint && (result != 0 || shown<AddFriendsList>())) setRemindLabel(hint);
    return hint != nullptr;
}

int FriendsLayer::onCardArrived(int result) {
    // A card that failed to load must not leave its player behind in the search results.
    if (result == kErrFailed) FriendListManage::getManage()->clearFriend(kFriendTypeSearch);
    if (result != 0) return result == kErrFailed;

    if (const MyFriendsList* list = shown<MyFriendsList>()) {
        const SentRequest* asked = game().answeringFrom(this);
        // The index is looked up when the card arrives, as the list may have changed since the
        // request. A player who has left it gives -1, and no card opens.
        const int index = asked ? list->getHeadIndex(*asked) : -1;
        if (index >= 0) game().switchToFriendsInfoView(index, kFriendTypeFriend, true);
    } else if (shown<AddFriendsList>() && !m_noSearchResult) {
        game().switchToFriendsInfoView(0, kFriendTypeSearch, true);
    }
    return 1;
}

void FriendsLayer::onStaminaGiven() {
    if (!shown<MyFriendsList>()) return;
    // The new pane reads the gift marks again, so the rows and the list of friends still without a
    // gift are up to date.
    refreshFriendList();
    const uint32_t left = PropsPool::getPropsPool()->getPlayerProperty(kPropsSendStrength);
    game().loadMsgNotify(MsgNotify::kOk, stage::format("体力赠送成功，今日剩余赠送体力%u次", left));
}

void FriendsLayer::onInviteCodeAnswered(int result) {
    RequestFriendsList* pane = shown<RequestFriendsList>();
    if (!pane) return;
    switch (result) {
        case 0: pane->initLayer(); return setRemindLabel("邀请好友成功");
        case kErrAlreadyInvited: return setRemindLabel("已存在邀请关系,不可重复邀请");
        case kErrNoInviteCode: return setRemindLabel("邀请码不存在,请重新输入");
        default: return;
    }
}

int FriendsLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void* data) {
    if (tag == kTagFriendsInfo && type == kFormRefresh) {
        refreshFriendList();
        return 1;
    }
    if (tag == kTagChangeSign) {
        MyFriendsList* list = shown<MyFriendsList>();
        // The data is read as a string just for a refresh with the friend list shown; in other
        // cases the pointer is left alone.
        if (list && type == kFormRefresh) list->setChangeSign(*static_cast<const std::string*>(data));
        return 1;
    }
    // Here the message box is known by its value alone. Even a confirmed answer falls through to
    // the 0 below.
    if (tag == kFormMsgBoxAnswer && type == MsgNotify::kAnswerOk && value == kMsgInviteCodeOnce) {
        if (RequestFriendsList* pane = shown<RequestFriendsList>()) pane->comfirmInvited();
    }
    return 0;
}
