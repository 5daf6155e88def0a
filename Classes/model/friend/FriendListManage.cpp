/*
 * Keeps one list and one red dot for each FriendType. Rows are inserted in order of last login and
 * found by position, by id within a list, or by id across the lists. A type outside the range is
 * harmless: counts are 0, lookups give null and changes do nothing.
 */
#include "model/friend/FriendListManage.h"

#include "model/Lists.h"
#include "model/friend/FriendListInfo.h"

std::unique_ptr<FriendListManage> FriendListManage::sm_manage;

void FriendListManage::init() {
    if (!sm_manage) sm_manage = std::make_unique<FriendListManage>();
}

void FriendListManage::destroy() {
    sm_manage.reset();
}

FriendListManage* FriendListManage::getManage() {
    return sm_manage.get();
}

int FriendListManage::getFriendCount(FriendType type) const {
    return type < m_lists.size() ? static_cast<int>(m_lists[type].size()) : 0;
}

FriendListInfo* FriendListManage::getFriendByIndex(FriendType type, uint32_t index) const {
    return type < m_lists.size() ? m_lists[type].at(index) : nullptr;
}

FriendListInfo* FriendListManage::getFriendById(FriendType type, uint32_t friendId) const {
    return type < m_lists.size() ? lists::findById(m_lists[type], &FriendListInfo::getFriendId, friendId) : nullptr;
}

FriendListInfo* FriendListManage::getFriendById(uint32_t friendId) const {
    FriendType type{};
    int index = 0;
    // The position is looked up first and then turned back into a row, so the search order is that
    // of getFriendPos.
    return getFriendPos(friendId, type, index) ? getFriendByIndex(type, index) : nullptr;
}

// Searches the lists in the order of FriendType and stops at the first match, so a player in two
// lists is reported in the earlier one. When nothing is found, type and index keep the caller's
// values.
bool FriendListManage::getFriendPos(uint32_t friendId, FriendType& type, int& index) const {
    for (size_t list = 0; list < m_lists.size(); ++list) {
        if (const FriendListInfo* row = getFriendById(static_cast<FriendType>(list), friendId)) {
            type = static_cast<FriendType>(list);
            index = m_lists[list].indexOf(row);
            return true;
        }
    }
    return false;
}

void FriendListManage::insertFriend(FriendType type, FriendListInfo* row) {
    if (type >= m_lists.size() || !row) return;
    // Fewer minutes mean a more recent login. For a new row with 5 minutes, the test holds for a
    // row with 9 but not for one with 3 or 5. The place is chosen only now; a later setLoginMinute
    // does not move the row.
    lists::insertRanked(m_lists[type], row,
                        [row](const FriendListInfo* entry) { return entry->getLoginMinute() > row->getLoginMinute(); });
}

void FriendListManage::deleteFriend(FriendType type, uint32_t friendId) {
    if (type < m_lists.size()) lists::eraseById(m_lists[type], &FriendListInfo::getFriendId, friendId);
}

void FriendListManage::clearFriend(FriendType type) {
    if (type < m_lists.size()) m_lists[type].clear();
}

void FriendListManage::setNotify(FriendType type, bool isOn) {
    if (type < m_notify.size()) m_notify[type] = isOn;
}

bool FriendListManage::getNotify(FriendType type) const {
    return type < m_notify.size() && m_notify[type];
}
