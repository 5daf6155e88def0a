// Friends and invitations.
#include "control/GameControl.h"

void GameControl::switchToFriendsLayer(uint32_t /*tab*/) {
    screenNotBuilt(__func__);
}

void GameControl::switchToFriendsInfoView(int /*index*/, FriendInfo::FriendType /*list*/, bool /*withActions*/) {
    screenNotBuilt(__func__);
}

void GameControl::loadChangeSignLayer() {
    screenNotBuilt(__func__);
}

void GameControl::switchToRequestRewardLayer() {
    screenNotBuilt(__func__);
}
