/*
 * Shows the applications received, each with buttons to refuse or agree, above which sits a search
 * field for a user id. The rows and the count are both read from FriendListManage whenever
 * initListView runs. Taps only post requests through GameControl; the handlers here don't touch
 * the rows, so a changed model shows after the next initListView.
 */
#include "ui/friend/AddFriendsList.h"

#include <sstream>

#include "control/GameControl.h"
#include "model/Model.h"
#include "model/friend/FriendListManage.h"
#include "model/player/GMPlayer.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/Button.h"
#include "stage/widget/ListView.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/list/ListParts.h"
#include "ui/common/list/ListRow.h"
#include "ui/common/widget/CaretField.h"
#include "ui/friend/FriendParts.h"

using namespace stage;
using kit::Place;
using enum FriendInfo::FriendType;

namespace {

constexpr int kMaxApplications = 30;
constexpr float kCountRightMargin = 5;
// Ten digits are enough for the largest uint32_t, 4294967295.
constexpr int kMaxIdLength = 10;
constexpr unsigned kAnswerButtonStyle = 9;

std::string ownId() {
    return std::to_string(Model::getModel()->getPlayer()->getUserId());
}

}  // namespace

bool AddFriendsList::init() {
    if (!Node::init()) return false;
    m_listView = kit::addList(this, {0, 0, kit::kDesignWidth, friends::kListHeight}, friends::kRowMargin);
    kit::addPagePlate(this, "1/1");
    // Created empty, but needed before initListView, which writes the count into it.
    m_countLabel = kit::addCountPlate(this, "");
    // Flush right in its frame, so that its end stays put as the count changes.
    m_countLabel->setAnchorPoint({1, 0.6f});
    m_countLabel->setPositionX(m_countLabel->getParent()->getContentSize().width - kCountRightMargin);
    initListView();
    addSearchRow();
    return true;
}

void AddFriendsList::addSearchRow() {
    const float y = friends::addTopStrip(this)->getBoundingBox().getMidY();
    Node* label = kit::addLabel(this, "您的ID:" + ownId(), 26, {30, y, kAnchorMiddleLeft});
    Node* frame = kit::addPicture(this, "UIFriendsRes/tianjiahaoyoujiemian_xiaokuang.png", Place::rightOf(label, 30));
    m_searchField = kit::add(frame, CaretField::create(frame->getContentSize(), "输入好友ID", kMaxIdLength));
    kit::addButton(this, "UICommonFile/tianjiahaoyoujiemian_sousuo_N.png",
                   "UICommonFile/tianjiahaoyoujiemian_sousuo_S.png", {kit::kDesignWidth - 28, y, kAnchorMiddleRight},
                   [this] { searchTouchEvent(); });
}

void AddFriendsList::initListView() {
    m_listView->removeAllItems();
    // The end of the list is the null that getFriendByIndex returns, so an empty list simply
    // yields no rows.
    for (uint32_t i = 0; const auto* entry = FriendListManage::getManage()->getFriendByIndex(kFriendTypeApply, i);
         ++i) {
        // The buttons capture the id by value and not the entry, which may have left the model by
        // the time of a tap.
        const uint32_t userId = entry->getFriendId();
        ListRow* row = friends::makeRow(*entry, "申请");
        // Made before the agree button, which is placed to the left of it.
        Node* refuse = kit::addGeneralButton(row->getBody(), kAnswerButtonStyle, "UIButtonLabel/anniuwenz_jujue.png",
                                             Place::inside(kAnchorMiddleRight).moved(-15, 0),
                                             [userId] { refuseTouchEvent(userId); });
        kit::addGeneralButton(row->getBody(), kAnswerButtonStyle, "UIButtonLabel/anniuwenz_tongyi.png",
                              Place::leftOf(refuse, 20), [userId] { agreeTouchEvent(userId); });
        m_listView->pushBackCustomItem(row);
    }
    // The count follows the list, so that it still matches after an answer or a new application.
    const int count = FriendListManage::getManage()->getFriendCount(kFriendTypeApply);
    // Three applications read as 3/30. The maximum is only displayed here and does not limit the
    // rows.
    m_countLabel->setString(format("好友申请:%d/%d", count, kMaxApplications));
}

void AddFriendsList::searchTouchEvent() {
    GameControl* game = GameControl::getControl();
    const std::string& text = m_searchField->getString();
    if (text == ownId()) return game->loadMsgNotify(MsgNotify::kOk, "不能输入自己的ID！");
    // An empty field is ignored without a message.
    if (text.empty()) return;

    uint32_t userId = 0;
    // Reading stops at the first character that is not part of the number: "123ab" gives 123. Text
    // that starts with a letter gives 0.
    std::istringstream(text) >> userId;
    // The card that follows shows the list's first entry, which must not be an earlier find.
    FriendListManage::getManage()->clearFriend(kFriendTypeSearch);
    game->postSearchFriend(userId);
}

void AddFriendsList::agreeTouchEvent(uint32_t userId) {
    GameControl::getControl()->postAcceptFriend(userId);
}

void AddFriendsList::refuseTouchEvent(uint32_t userId) {
    FriendListManage::getManage()->clearFriend(kFriendTypeSearch);
    GameControl::getControl()->postRejectFriend(userId);
}
