/*
 * Builds the invitation pane from the player's record and posts the code he types. initLayer
 * removes the whole tree and builds it anew, so pointers to its nodes hold only until its next
 * run. The confirm button sends nothing by itself: it puts up a question, and comfirmInvited reads
 * the field when it is called. The same test decides whether the input row is built and whether
 * the question still stands.
 */
#include "ui/friend/RequestFriendsList.h"

#include <optional>

#include "control/GameControl.h"
#include "framework/image/CutImage.h"
#include "model/Model.h"
#include "model/player/GMPlayer.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/Button.h"
#include "ui/common/item/OfferBox.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/widget/CaretField.h"
#include "ui/friend/FriendParts.h"

using namespace stage;
using kit::Place;

namespace {

constexpr int kLastLevelToBeInvited = 30;
constexpr int kMaxCodeLength = 10;
constexpr float kFontSize = 26;

const GMPlayer& player() {
    return *Model::getModel()->getPlayer();
}

// Level 30 still qualifies and level 31 does not; a player who has been invited is refused at any
// level.
bool asksForCode() {
    return player().getPlayerLv() <= kLastLevelToBeInvited && !player().getIsInvited();
}

// The question goes with the field it asks about, when a fetched state takes that away.
std::optional<offer_box::Question> askToEnterOnce() {
    if (!asksForCode()) return std::nullopt;
    return offer_box::Question{MsgNotify::kOkCancel, "邀请码只可填写1次,确认填写?", kMsgInviteCodeOnce};
}

}  // namespace

bool RequestFriendsList::init() {
    if (!Node::init()) return false;
    setPosition(0, -5);
    initLayer();
    return true;
}

void RequestFriendsList::initLayer() {
    // A rebuild that still asks for the code, as after a resync, keeps what the player has typed.
    const std::string typed = m_codeField ? m_codeField->getString() : "";
    // The typed text must be read before this, as the field goes with the other children. Clearing
    // the pointer matters when no input row follows: comfirmInvited and the next rebuild then find
    // null instead of a removed node.
    removeAllChildren();
    m_codeField = nullptr;
    // The pane takes its size from the panel picture, ahead of the parts that are placed by share
    // or by corner.
    setContentSize(kit::addCutImage(this, CutImage::kInvitePanel, {0, 0, kAnchorBottomLeft})->getContentSize());
    Node* strip = kit::addPicture(this, "UIFriendsRes/yaoqinghaoyou_hengkuang.png",
                                  Place::share(0.5, 1, kAnchorMiddleBottom).moved(0, -5));
    if (asksForCode()) addInputRow(strip, typed);
    addShareButtons();
    addOwnCode();
}

void RequestFriendsList::addInputRow(Node* strip, const std::string& typed) {
    Node* label = kit::addLabel(strip, "输入邀请码:", kFontSize, Place::share(0.2, 0.5, kAnchorMiddleLeft));
    Node* frame = kit::addPicture(strip, "UIFriendsRes/yaoqinghaoyou_yaoqingmakuang.png", Place::rightOf(label, 5));
    m_codeField = kit::add(frame, CaretField::create(frame->getContentSize(), "点击输入", kMaxCodeLength));
    m_codeField->setString(typed);
    kit::addButton(strip, "UICommonFile/yaoqinghaoyou_quereng_N.png", "UICommonFile/yaoqinghaoyou_quereng_S.png",
                   Place::rightOf(frame, 10), comfirmTouchEvent);
}

// There is nothing to share with, so they only react to the finger.
void RequestFriendsList::addShareButtons() {
    kit::addButton(this, "UICommonFile/yaoqinghaoyou_fenxiang1_N.png", "UICommonFile/yaoqinghaoyou_fenxiang1_D.png",
                   {100, 450, kAnchorBottomLeft});
    kit::addButton(this, "UICommonFile/yaoqinghaoyou_fenxiang2_N.png", "UICommonFile/yaoqinghaoyou_fenxiang2_D.png",
                   {90, 410, kAnchorTopLeft});
}

void RequestFriendsList::addOwnCode() {
    kit::addLabel(this, "我的邀请码:" + player().getInviteCode(), kFontSize, {60, 40, kAnchorBottomLeft},
                  friends::kNameColor);
    kit::addLabel(this, format("已邀请好友:%u", player().getInviteNumber()), kFontSize,
                  Place::inside(kAnchorBottomRight).moved(-60, 40), friends::kNameColor);
}

// Hands over the function and not its result, so that the condition can be tested again while the
// box is open.
void RequestFriendsList::comfirmTouchEvent() {
    offer_box::ask(askToEnterOnce);
}

void RequestFriendsList::comfirmInvited() {
    // Without an input row there is no field, and nothing is posted.
    if (m_codeField) GameControl::getControl()->postInviteCode(m_codeField->getString());
}
