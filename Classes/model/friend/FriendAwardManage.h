// The invitation rewards that have not been claimed yet, in the order the server sent them.
#pragma once

#include <cstdint>
#include <memory>

#include "model/friend/FriendAwardStatus.h"
#include "stage/base/RefVector.h"

class FriendAwardManage {
public:
    static void init();
    static void destroy();
    static FriendAwardManage* getManage();

    int getCount() const { return static_cast<int>(m_items.size()); }
    FriendAwardStatus* getItem(uint32_t resId) const;
    FriendAwardStatus* getItemByIndex(uint32_t index) const;
    void addItem(FriendAwardStatus* item);
    void deleteItem(uint32_t resId);
    void clear() { m_items.clear(); }

private:
    static std::unique_ptr<FriendAwardManage> sm_manage;

    stage::RefVector<FriendAwardStatus> m_items;
};
