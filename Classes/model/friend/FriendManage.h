// The assist candidates of the campaign and the one chosen for the current battle.
#pragma once

#include <memory>

#include "model/friend/OnlineFriend.h"
#include "model/friend/OnlineStranger.h"
#include "stage/base/RefPtr.h"

class FriendManage : public OnlineFriend, public OnlineStranger {
public:
    static void init();
    static void destroy();
    static FriendManage* getManage();

    void setBattleFriend(Friend* entry) { m_battleFriend = entry; }
    Friend* getBattleFriend() const { return m_battleFriend.get(); }
    void setInitData(bool value) { m_initData = value; }
    bool getInitData() const { return m_initData; }

    // Takes the candidate's hero and its equipment out of the pools.
    static void removeFriendData(const Friend* entry);
    // Forgets the chosen candidate, who therefore assists only once.
    void battleEnd();
    // A friend who no longer lends: the player dropped him, or he the player.
    void withdrawFriend(uint32_t friendId);

private:
    static std::unique_ptr<FriendManage> sm_friendManage;

    stage::RefPtr<Friend> m_battleFriend;
    bool m_initData = false;  // the candidates have been fetched
};
