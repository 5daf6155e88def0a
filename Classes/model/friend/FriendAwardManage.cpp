/*
 * Keeps the single list of invitation rewards and looks them up by configuration id or by
 * position. init must run before getManage returns anything but null, and a second init keeps the
 * existing list.
 */
#include "model/friend/FriendAwardManage.h"

#include "model/Lists.h"
#include "model/friend/FriendAwardStatus.h"

std::unique_ptr<FriendAwardManage> FriendAwardManage::sm_manage;

void FriendAwardManage::init() {
    if (!sm_manage) sm_manage = std::make_unique<FriendAwardManage>();
}

void FriendAwardManage::destroy() {
    sm_manage.reset();
}

FriendAwardManage* FriendAwardManage::getManage() {
    return sm_manage.get();
}

FriendAwardStatus* FriendAwardManage::getItem(uint32_t resId) const {
    return lists::findById(m_items, &FriendAwardStatus::getResId, resId);
}

FriendAwardStatus* FriendAwardManage::getItemByIndex(uint32_t index) const {
    return m_items.at(index);
}

void FriendAwardManage::addItem(FriendAwardStatus* item) {
    // Null is dropped here, so the lookups by id can call getResId on what the list holds.
    if (item) m_items.push_back(item);
}

void FriendAwardManage::deleteItem(uint32_t resId) {
    m_items.remove(getItem(resId));
}
