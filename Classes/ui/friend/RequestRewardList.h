/*
 * Declares a layer that is also a listener for login notifications, through which replies and
 * pushes reach the list and have it rebuilt.
 */
#pragma once

#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class FriendAwardRes;
class FriendAwardStatus;
namespace stage {
class ListView;
class Widget;
}  // namespace stage

// The rewards for inviting other players, those that can be claimed first.
class RequestRewardList : public RZDrawLayer, public LoginNotify {
public:
    static RequestRewardList* create() { return stage::create<RequestRewardList>(); }

    bool init() override;
    int updateNotify(int code, int result, const void* data) override;

private:
    void addTitleBar();
    void initListView();
    // The references are needed only during the call; the returned row is added to the list by the
    // caller.
    stage::Widget* makeRow(const FriendAwardStatus& status, const FriendAwardRes& award);
    void pushTouchEvent(uint32_t awardId);
    static void backTouchEvent();

    // Null until init has made it; initListView uses it unchecked.
    stage::ListView* m_listView = nullptr;
};
