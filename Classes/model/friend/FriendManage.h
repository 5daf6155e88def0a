// The assist candidates of the campaign and the one chosen for the current battle.
#pragma once

#include <memory>

#include "model/friend/OnlineFriend.h"
#include "model/friend/OnlineStranger.h"
#include "stage/base/RefPtr.h"

// The lists offer those whom the server would lend now, as far as the client can tell: the friends, less those who
// have assisted since the lists were loaded, and the strangers that it offered, less those whom it has lent since.
class FriendManage : public OnlineFriend, public OnlineStranger {
public:
    static void init();
    static void destroy();
    static FriendManage* getManage();

    // One chosen before whom the lists offer no more leaves the pools with the choice.
    void setBattleFriend(Friend* entry);
    Friend* getBattleFriend() const { return m_battleFriend.get(); }
    // The chosen candidate came from the strangers, whether or not they still offer him.
    bool isStrangerChosen() const { return m_isStrangerChosen; }
    void setInitData(bool value) { m_initData = value; }
    bool getInitData() const { return m_initData; }

    // Takes the candidate's hero and its equipment out of the pools.
    static void removeFriendData(const Friend* entry);
    // Forgets the chosen candidate, who therefore assists only once.
    void battleEnd();
    // A friend who no longer lends: the player dropped him, or he the player.
    void withdrawFriend(uint32_t friendId);

    // The server has begun a battle with the chosen candidate, which replaces the one that it began before. A stranger
    // lent to that one is spent unless he is lent again, since the server lends him to no later battle; a friend is
    // not.
    void lendBattleFriend();
    // The battle that the server last began has been fought: whom it was lent has assisted, friend or stranger.
    void endLending();

private:
    // Only the entry itself: the same player offered again since is another entry, and stays.
    void withdraw(const Friend* entry);
    // The lists offer him no more, and he leaves the pools unless he is still chosen, for the result that shows him.
    void spend(const Friend* entry);
    // The entry itself, not another of the same player offered since.
    bool isOfferedFriend(const Friend* entry) const;
    bool isOfferedStranger(const Friend* entry) const;
    bool isOffered(const Friend* entry) const;

    static std::unique_ptr<FriendManage> sm_friendManage;

    stage::RefPtr<Friend> m_battleFriend;
    bool m_isStrangerChosen = false;
    // Whom the server lent to the battle that it began last; unless that one is fought, he lends to the next one too.
    stage::RefPtr<Friend> m_lent;
    bool m_initData = false;  // the candidates have been fetched
};
