/*
 * Sets up a bar of three tabs and one extra button whose pictures and visibility follow the
 * current tab. A tap on a tab runs the handler stored under its number, so the owner has to set
 * all three handlers before the player can tap.
 */
#include "ui/friend/FriendsBTNbar.h"

#include "stage/widget/Button.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/widget/RedDot.h"

using namespace stage;

bool FriendsBTNbar::init() {
    // In the order of the Tab enum, since a tab's position here is its index into m_tabEvents.
    const std::vector<std::string> words = {"UIButtonLabel/anniuwenzi_wodehaoyou.png",
                                            "UIButtonLabel/anniuwenzi_tianjiahaoyou.png",
                                            "UIButtonLabel/anniuwenzi_haoyouyaoqing.png"};
    if (!TabBar::init(words, {.strip = "UIHeroRes/caidangtongyonglan.png"})) return false;
    onSelect([this](int tab) { m_tabEvents[tab](); });
    m_extendBTN = kit::add(this, Button::create(), kit::Place::inside(kAnchorMiddleRight).moved(-10, 0));
    m_extendBTN->setPressedActionEnabled(true);
    // Has to follow the creation of m_extendBTN, which it uses and which is null until then.
    setButtonsDisenable(kTabMyFriends);
    return true;
}

void FriendsBTNbar::setExtendBTNEvent(Handler handler) {
    m_extendBTN->onTap(std::move(handler));
}

void FriendsBTNbar::setButtonsDisenable(Tab tab) {
    setCurrent(tab);
    // Hidden on the add-friends tab, which is why the branches below load no pictures for it.
    m_extendBTN->setVisible(tab != kTabAddFriends);
    if (tab == kTabMyFriends) {
        m_extendBTN->loadTextures("UICommonFile/anniu_yijianzengsong_N.png", "UICommonFile/anniu_yijianzengsong_S.png");
    } else if (tab == kTabInvite) {
        m_extendBTN->loadTextures("UICommonFile/anniujiangli_N.png", "UICommonFile/anniujiangli_S.png");
    }
}

void FriendsBTNbar::setAddFriendNewRemind() {
    kit::setRedDot(getTab(kTabAddFriends), true);
}

void FriendsBTNbar::reSetAddFriendNewRemind() {
    kit::setRedDot(getTab(kTabAddFriends), false);
}
