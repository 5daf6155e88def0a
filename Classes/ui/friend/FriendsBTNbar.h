#pragma once

#include <array>
#include <functional>

#include "ui/common/widget/TabBar.h"

// The tabs of the friends screen, with a button at the right that gives stamina or opens the invitation rewards.
class FriendsBTNbar : public TabBar {
public:
    using Handler = std::function<void()>;
    enum Tab : int { kTabMyFriends, kTabAddFriends, kTabInvite, kTabCount };

    static FriendsBTNbar* create() { return stage::create<FriendsBTNbar>(); }
    bool init() override;

    void setMyFriendsEvent(Handler handler) { m_tabEvents[kTabMyFriends] = std::move(handler); }
    void setAddFriendsEvent(Handler handler) { m_tabEvents[kTabAddFriends] = std::move(handler); }
    void setRequesFriendsEvent(Handler handler) { m_tabEvents[kTabInvite] = std::move(handler); }
    void setExtendBTNEvent(Handler handler);

    // Makes a tab the current one and gives the extra button its duty there.
    void setButtonsDisenable(Tab tab);
    void setAddFriendNewRemind();
    void reSetAddFriendNewRemind();

private:
    std::array<Handler, kTabCount> m_tabEvents;
    stage::Button* m_extendBTN = nullptr;
};
