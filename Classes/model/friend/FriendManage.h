// The assist candidates of the campaign, as the server last offered them, and the assist of the current battle.
#pragma once

#include <memory>

#include "model/friend/OnlineFriend.h"
#include "model/friend/OnlineStranger.h"
#include "stage/base/RefPtr.h"

// The lists are kept only as the server gave them: whatever may change whom it lends leaves them ungathered, and the
// chooser asks for them again before it opens. They are never patched.
class FriendManage : public OnlineFriend, public OnlineStranger {
public:
    static void init();
    static void destroy();
    static FriendManage* getManage();

    // The lists are as the server last gave them, with nothing since that may have changed them.
    bool getInitData() const { return m_gathered; }
    // Empties the lists for a gathering, whose replies fill them.
    void beginGathering();
    // Whether the gathering's last reply has come: given true, the lists stand as gathered unless something left them
    // ungathered since it began.
    void setInitData(bool value);
    // Something may have changed whom the server lends, so that neither the lists nor a gathering under way stand.
    void leaveUngathered();
    // Something has left the gathering under way, or the lists as last gathered, short of what the server lends.
    bool isOvertaken() const { return m_isOvertaken; }
    // One row a player, the later answer standing: an entry offered as a friend or a stranger takes the place of any
    // that the lists hold for him. A null entry, a record whose hero could not be decoded, offers no one.
    void offerFriend(Friend* entry);
    void offerStranger(Friend* entry);

    // The assist chosen for the next battle, from the friends or the strangers as gathered, or none.
    void setBattleFriend(Friend* entry);
    Friend* getBattleFriend() const { return m_battleFriend.get(); }
    // The chosen candidate came from the strangers.
    bool isStrangerChosen() const { return m_isStrangerChosen; }

    // Takes the candidate's hero and its equipment out of the pools.
    static void removeFriendData(const Friend* entry);
    // Forgets the chosen candidate, who leaves the pools unless the lists still hold him.
    void battleEnd();

private:
    bool isListed(const Friend* entry) const;
    // Takes the entry's hero and equipment out of the pools, unless he is the chosen assist.
    void releaseUnlessChosen(const Friend* entry) const;
    // Takes the player's entries off the lists, and their items out of the pools unless he is chosen.
    void unlist(uint32_t userId);
    void clearLists();

    static std::unique_ptr<FriendManage> sm_friendManage;

    stage::RefPtr<Friend> m_battleFriend;
    bool m_isStrangerChosen = false;
    bool m_gathered = false;
    // Something may have changed whom the server lends since the gathering began, so that it does not stand.
    bool m_isOvertaken = false;
};
