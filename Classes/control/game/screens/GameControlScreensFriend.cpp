// Friends and invitations.
#include "control/GameControl.h"
#include "ui/friend/ChangeSignLayer.h"
#include "ui/friend/FriendRequest.h"
#include "ui/friend/FriendsInfoView.h"
#include "ui/friend/FriendsLayer.h"
#include "ui/friend/RequestRewardList.h"

// Opens the friend screens: the friends and the request rewards are sub-screens, and the rest are
// popups.
void GameControl::switchToFriendsLayer(uint32_t tab) {
    beginSubScreen();
    showScreen(FriendsLayer::create(tab));
}

void GameControl::switchToFriendsInfoView(int index, FriendInfo::FriendType list, bool withActions) {
    // The cover is loaded first so that the popup is added after it.
    loadBlackConver();
    showPopup(FriendsInfoView::create(index, list, withActions));
}

// This popup comes without a black cover of its own, unlike the other two here.
void GameControl::loadChangeSignLayer() {
    showPopup(ChangeSignLayer::create());
}

void GameControl::switchToRequestRewardLayer() {
    beginSubScreen();
    showScreen(RequestRewardList::create());
}

void GameControl::switchFriendRequest(const Friend& ally, uint32_t storyId) {
    loadBlackConver();
    showPopup(FriendRequest::create(ally, storyId));
}
