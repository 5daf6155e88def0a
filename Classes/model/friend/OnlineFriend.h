// The friends who can assist: the ids of all who are online, and the entries fetched so far.
#pragma once

#include <cstdint>
#include <vector>

#include "model/friend/Friend.h"
#include "stage/base/RefVector.h"

class OnlineFriend {
public:
    // Counts fetched entries, so it can differ from getFriendIdCount.
    int getFriendCount() const { return static_cast<int>(m_friends.size()); }
    Friend* getFriend(uint32_t index) const;
    Friend* getFriendById(uint32_t friendId) const;
    bool isFriend(const Friend* entry) const;
    void addFriend(Friend* entry);
    void removeFriend(const Friend* entry);
    void removeFriend(uint32_t index);
    void removeFriendById(uint32_t friendId);

    int getFriendIdCount() const { return static_cast<int>(m_friendIds.size()); }
    // A reference to the live list: adding, removing or clearing ids shows through it and can
    // invalidate iterators taken from it.
    const std::vector<uint32_t>& getFriendIds() const { return m_friendIds; }
    uint32_t getFriendId(uint32_t index) const;
    // Appends without looking for an earlier copy, so adding 7 twice makes getFriendIdCount count
    // it twice.
    void addFriendId(uint32_t friendId) { m_friendIds.push_back(friendId); }
    void removeFriendId(uint32_t friendId);
    void clearFriendId() { m_friendIds.clear(); }

private:
    stage::RefVector<Friend> m_friends;
    std::vector<uint32_t> m_friendIds;
};
