/*
 * Keeps two independent lists: the fetched entries and the bare player ids. Adding or removing in
 * one leaves the other as it is, so a caller that wants both changed makes both calls.
 */
#include "model/friend/OnlineFriend.h"

#include "model/Lists.h"
#include "model/friend/Friend.h"

Friend* OnlineFriend::getFriend(uint32_t index) const {
    return m_friends.at(index);
}

Friend* OnlineFriend::getFriendById(uint32_t friendId) const {
    return lists::findById(m_friends, &Friend::getFriendId, friendId);
}

bool OnlineFriend::isFriend(const Friend* entry) const {
    return entry && getFriendById(entry->getFriendId());
}

void OnlineFriend::addFriend(Friend* entry) {
    if (entry) m_friends.push_back(entry);
}

// Matches by player id and not by pointer, so another object for the same player removes the held
// one.
void OnlineFriend::removeFriend(const Friend* entry) {
    if (entry) removeFriendById(entry->getFriendId());
}

void OnlineFriend::removeFriend(uint32_t index) {
    m_friends.eraseAt(index);
}

void OnlineFriend::removeFriendById(uint32_t friendId) {
    m_friends.remove(getFriendById(friendId));
}

uint32_t OnlineFriend::getFriendId(uint32_t index) const {
    return lists::idAt(m_friendIds, index);
}

void OnlineFriend::removeFriendId(uint32_t friendId) {
    lists::eraseFirst(m_friendIds, friendId);
}
