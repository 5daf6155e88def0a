// The assist candidates of the campaign, as the server last offered them, and the assist of the current battle.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/friend/OnlineFriend.h"
#include "model/friend/OnlineStranger.h"
#include "stage/base/RefPtr.h"

// The lists are kept only as the server gave them: whatever may change whom it lends (a friendship made or ended, a
// battle begun, a request refused or lost) leaves them ungathered, and the chooser asks for them again before it
// opens. They are never patched.
class FriendManage : public OnlineFriend, public OnlineStranger {
public:
    // A friendship push that waits behind the reply being handled: the other player, and whether it made or ended it.
    struct FriendshipPush {
        uint32_t userId = 0;
        bool isMade = false;
    };

    static void init();
    static void destroy();
    static FriendManage* getManage();

    // The lists are as the server last gave them, with nothing since that may have changed them.
    bool getInitData() const { return m_gathered; }
    // Empties the lists for a gathering, whose replies fill them.
    void beginGathering();
    // True when the gathering's last reply has come: the lists stand as gathered unless something changed them
    // meanwhile.
    void setInitData(bool value);
    // Something may have changed whom the server lends.
    void invalidate();
    // A friendship with him was made or ended: a stranger's offer does not outlive it.
    void friendshipChanged(uint32_t userId);

    // The assist chosen for the next battle, from the friends or the strangers as gathered, or none.
    void setBattleFriend(Friend* entry);
    Friend* getBattleFriend() const { return m_battleFriend.get(); }
    // The chosen candidate came from the strangers.
    bool isStrangerChosen() const { return m_isStrangerChosen; }
    // The server's answer to the start that names him: it lends him as a friend while he is one, as a stranger only
    // while its offer of him stands, and otherwise not at all. The pushes that it sent before the answer are handled
    // after it, and are told.
    void lendBattleFriend(const std::vector<FriendshipPush>& earlierPushes);
    // The friend points that the server pays for the battle that it began last, as it lent the assist.
    uint32_t getLentPoints() const { return m_lentPoints; }

    // Takes the candidate's hero and its equipment out of the pools.
    static void removeFriendData(const Friend* entry);
    // Forgets the chosen candidate, who leaves the pools unless the lists still hold him.
    void battleEnd();

private:
    bool isListed(const Friend* entry) const;
    void clearLists();

    static std::unique_ptr<FriendManage> sm_friendManage;

    stage::RefPtr<Friend> m_battleFriend;
    bool m_isStrangerChosen = false;
    // A friendship of the chosen one was made or ended since the lists were gathered.
    bool m_isChosenChanged = false;
    uint32_t m_lentPoints = 0;
    bool m_gathered = false;
    // Something may have changed the lists since the gathering began, so that it does not stand.
    bool m_isOvertaken = false;
};
