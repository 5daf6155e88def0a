#pragma once

#include <string>

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "ui/friend/FriendsBTNbar.h"

// The friends screen: it shows one of three panes, and answers every result of the friend commands for them.
class FriendsLayer : public RZDrawLayer, public GameNotify, public LoginNotify {
public:
    // Only the invitation tab can be asked for; any other number opens the friend list.
    static FriendsLayer* create(uint32_t tab) { return stage::initialized(new FriendsLayer(tab)); }

    bool init() override;
    void update(float dt) override;
    void didResume() override { scheduleUpdate(); }
    int updateNotify(int code, int result, const void* data) override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;

private:
    explicit FriendsLayer(uint32_t tab) : m_startTab(tab) {}

    void addTabBar();
    void myFriendsTouchEvent();
    void addFriendsTouchEvent();
    void requestFriendsTouchEvent();
    void oneKeyTouchEvent();
    void showPane(FriendsBTNbar::Tab tab, stage::Node* pane);
    // Null unless that pane is shown.
    template <class Pane>
    Pane* shown() const {
        return dynamic_cast<Pane*>(m_contentNode->getChildren().front());
    }
    void refreshFriendList();
    void showResynced();
    void refreshApplications();
    void setRemindLabel(const std::string& text);

    void onSearched(int result, const void* foundId);
    int onApplied(int result);
    int onCardArrived(int result);
    void onStaminaGiven();
    void onInviteCodeAnswered(int result);

    stage::RefPtr<FriendsBTNbar> m_btnBar;
    stage::Node* m_contentNode = nullptr;
    uint32_t m_startTab;
    bool m_noSearchResult = true;
    unsigned m_frameCount = 0;
};
