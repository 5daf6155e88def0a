/*
 * Keeps the strangers' entries in one list, read by position or by player id, and ignores null
 * entries on adding and removing.
 */
#include "model/friend/OnlineStranger.h"

#include "model/Lists.h"
#include "model/friend/Friend.h"

Friend* OnlineStranger::getStranger(uint32_t index) const {
    return m_strangers.at(index);
}

Friend* OnlineStranger::getStrangerById(uint32_t friendId) const {
    return lists::findById(m_strangers, &Friend::getFriendId, friendId);
}

void OnlineStranger::addStranger(Friend* entry) {
    if (entry) m_strangers.push_back(entry);
}

// Matches by id, so another object for the same player will do.
void OnlineStranger::removeStranger(const Friend* entry) {
    if (entry) m_strangers.remove(getStrangerById(entry->getFriendId()));
}

void OnlineStranger::removeStranger(uint32_t index) {
    m_strangers.eraseAt(index);
}
