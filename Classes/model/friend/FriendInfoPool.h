// The cards of the players whose details were asked for, by user id.
#pragma once

#include <cstdint>
#include <memory>

#include "model/friend/FriendInfo.h"
#include "stage/base/RefMap.h"

class FriendInfoPool {
public:
    static void init();
    static void destroy();
    static FriendInfoPool* getPool();

    void insertFriendInfo(FriendInfo* card);
    void deleteFriendInfo(uint32_t friendId) { m_cards.erase(friendId); }
    FriendInfo* getFriendInfo(uint32_t friendId) const;

private:
    static std::unique_ptr<FriendInfoPool> sm_pool;

    stage::RefMap<uint32_t, FriendInfo> m_cards;
};
