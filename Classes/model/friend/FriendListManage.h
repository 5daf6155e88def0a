// The four lists of other players, each with the most recently seen first, and their red dots.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "model/friend/FriendInfo.h"
#include "model/friend/FriendListInfo.h"
#include "stage/base/RefVector.h"

class FriendListManage {
public:
    using FriendType = FriendInfo::FriendType;

    static void init();
    static void destroy();
    static FriendListManage* getManage();

    int getFriendCount(FriendType type) const;
    FriendListInfo* getFriendByIndex(FriendType type, uint32_t index) const;
    FriendListInfo* getFriendById(FriendType type, uint32_t friendId) const;
    FriendListInfo* getFriendById(uint32_t friendId) const;
    bool getFriendPos(uint32_t friendId, FriendType& type, int& index) const;

    // To move a row, insert it before deleting it: the list may hold its last reference.
    void insertFriend(FriendType type, FriendListInfo* row);
    void deleteFriend(FriendType type, uint32_t friendId);
    void clearFriend(FriendType type);

    void setNotify(FriendType type, bool isOn);
    bool getNotify(FriendType type) const;

private:
    static std::unique_ptr<FriendListManage> sm_manage;

    std::array<stage::RefVector<FriendListInfo>, FriendInfo::kFriendTypeCount> m_lists;
    std::array<bool, FriendInfo::kFriendTypeCount> m_notify{};
};
