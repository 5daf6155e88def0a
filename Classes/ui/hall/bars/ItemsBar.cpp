/*
 * Lays six buttons side by side and keeps a dot on the friends one while requests wait. init
 * builds the row through addItem, which moves m_nextLeft along, so the order of the calls is the
 * order on screen. From then on update polls the friend list, while taps go straight to the game's
 * screen switches.
 */
#include "ui/hall/bars/ItemsBar.h"

#include "control/GameControl.h"
#include "control/game/Shortcuts.h"
#include "model/friend/FriendListManage.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/widget/RedDot.h"
#include "ui/hall/FunctionGate.h"

using namespace stage;
using shortcuts::game;

namespace {

constexpr float kItemBottom = 20;
constexpr float kItemGap = 18;

// Nothing opens unless the gate reports friends as unlocked; the other five buttons have no such
// check.
void friendsItemTouchEvent() {
    if (checkUnlocked(UnlockFunctionRes::kFunctionFriends)) game().switchToFriendsLayer(0);
}

void homeItemTouchEvent() {
    game().switchToHallLayer();
}

void lineupItemTouchEvent() {
    game().switchToSquad();
}

void bagsItemItemTouchEvent() {
    game().switchToPropsBag();
}

void activityItemTouchEvent() {
    game().switchToActivityLayer();
}

void otherItemTouchEvent() {
    game().switchToOtherLayer();
}

}  // namespace

bool ItemsBar::init() {
    Node* background = kit::addPicture(this, "UIHallRes/zhujiemian_xiakuang.png", {0, 3, kAnchorBottomLeft});
    setContentSize(background->getContentSize());
    addItem("UICommonFile/shouye_N.png", "UICommonFile/shouye_S.png", homeItemTouchEvent);
    addItem("UICommonFile/zhenrong_N.png", "UICommonFile/zhenrong_S.png", lineupItemTouchEvent);
    addItem("UICommonFile/beibao_N.png", "UICommonFile/beibao_S.png", bagsItemItemTouchEvent);
    addItem("UICommonFile/huodong_N.png", "UICommonFile/huodong_S.png", activityItemTouchEvent);
    // Kept because the dot hangs on this button.
    m_friendsButton = addItem("UICommonFile/haoyou_N.png", "UICommonFile/haoyou_S.png", friendsItemTouchEvent);
    addItem("UICommonFile/qita_N.png", "UICommonFile/qita_S.png", otherItemTouchEvent);
    scheduleUpdate();
    return true;
}

// m_nextLeft is the left edge of the next button. With 35 and a button 90 wide, the middle lands
// at x = 80 and the next edge at 35 + 90 + 18 = 143.
Node* ItemsBar::addItem(const std::string& normal, const std::string& pressed, std::function<void()> onTap) {
    Button* button = kit::addButton(this, normal, pressed, kit::Place().z(1), std::move(onTap));
    button->setPressedActionEnabled(true);
    button->setPosition(Vec2(m_nextLeft, kItemBottom) + button->getContentSize().center());
    kit::addPicture(this, "UIHallRes/zhujiemian_dibutubiaoyinying.png", {button->getPositionX(), kItemBottom});
    m_nextLeft += button->getContentSize().width + kItemGap;
    return button;
}

// Without a friend manager the dot stays as it is. Otherwise a due poll sets or clears it, so it
// goes once no request waits.
void ItemsBar::update(float) {
    const FriendListManage* friends = FriendListManage::getManage();
    if (!m_poll.isDue() || !friends) return;
    if (friends->getNotify(FriendInfo::kFriendTypeApply)) {
        setFriendNewRemind();
    } else {
        reSetFriendNewRemind();
    }
}

// Shares the button's handler, so both ways in lead to the same screen.
void ItemsBar::setGuideLineUpEvent() {
    lineupItemTouchEvent();
}

void ItemsBar::setFriendNewRemind() {
    kit::setRedDot(m_friendsButton, true);
}

void ItemsBar::reSetFriendNewRemind() {
    kit::setRedDot(m_friendsButton, false);
}
