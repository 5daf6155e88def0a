/*
 * Shows one mail list at a time under a tab bar and replaces it whole, since a tab tap, a claimed
 * gift or a resync each build a new list. The current tab is kept in LayerStatus, outside the
 * layer, which is how showStoredTab finds it again. Server replies arrive in updateNotify, which
 * passes a fetched card on to the list.
 */
#include "ui/mail/EmailLayer.h"

#include "control/GameControl.h"
#include "model/ModelNotifyId.h"
#include "model/pool/PropsPool.h"
#include "stage/base/Log.h"
#include "ui/common/layout/Place.h"
#include "ui/mail/StrengthEmailList.h"
#include "ui/mail/SystemEmailList.h"

bool EmailLayer::init() {
    if (!RZDrawLayer::init()) return false;
    addTabBar();
    // Comes after the bar, because showList marks the current tab on m_bar.
    showStoredTab();
    return true;
}

void EmailLayer::showStoredTab() {
    LayerStatus::getInstance()->getEmailListStat() == LayerStatus::kMailTabStrength ? toStrengthList() : toSystemList();
}

void EmailLayer::addTabBar() {
    m_bar = EmailButtonBar::create();
    m_bar->setStrengthEvent([this] { toStrengthList(); });
    m_bar->setSystemEvent([this] { toSystemList(); });
    m_bar->setBackEvent([] { GameControl::getControl()->switchToHallLayer(); });
    m_bar->pushAsLayer();
}

void EmailLayer::toStrengthList() {
    showList(LayerStatus::kMailTabStrength, StrengthEmailList::create());
}

void EmailLayer::toSystemList() {
    showList(LayerStatus::kMailTabSystem, SystemEmailList::create());
}

// The new list is already built when the old one is removed, as the callers create it in the
// argument.
void EmailLayer::showList(LayerStatus::EmailTab tab, stage::Node* list) {
    LayerStatus::getInstance()->setEmailListStat(tab);
    getContentNode()->removeChild(m_list);
    m_list = kit::add(getContentNode(), list, {0, 143});
    m_bar->setCurrent(static_cast<int>(tab));
}

int EmailLayer::updateNotify(int code, int result, const void*) {
    if (code == kNotifyResynced) {
        showStoredTab();
        return 0;
    }
    if (result != 0) return 0;
    if (code == kCmdUsedStrengthMail) {
        const uint32_t left = PropsPool::getPropsPool()->getPlayerProperty(kPropsStrengthMail);
        GameControl::getControl()->loadMsgNotify(MsgNotify::kOk,
                                                 stage::format("体力领取成功，今日剩余领取体力%u次", left));
        toStrengthList();
    } else if (code == kCmdGetFriendInfo) {
        // The cast gives null on the system tab, so a card that arrives after a tab change opens
        // nothing.
        if (auto* gifts = dynamic_cast<StrengthEmailList*>(m_list)) gifts->loadFriendInfo();
    }
    return 0;
}
