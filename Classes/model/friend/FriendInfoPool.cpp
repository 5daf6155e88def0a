/*
 * Keeps one shared pool of player cards, which exists between init and destroy; outside that time
 * getPool returns null.
 */
#include "model/friend/FriendInfoPool.h"

#include "model/friend/FriendInfo.h"

std::unique_ptr<FriendInfoPool> FriendInfoPool::sm_pool;

void FriendInfoPool::init() {
    if (!sm_pool) sm_pool = std::make_unique<FriendInfoPool>();
}

void FriendInfoPool::destroy() {
    sm_pool.reset();
}

FriendInfoPool* FriendInfoPool::getPool() {
    return sm_pool.get();
}

void FriendInfoPool::insertFriendInfo(FriendInfo* card) {
    // The key is read once, here, so a later setFriendId does not move the card.
    if (card) m_cards.insert(card->getFriendId(), card);
}

FriendInfo* FriendInfoPool::getFriendInfo(uint32_t friendId) const {
    return m_cards.at(friendId);
}
