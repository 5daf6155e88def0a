// Sign-in, presents, the prize wheel and tasks. A popup's cover goes up only once the popup exists.
#include "control/GameControl.h"
#include "ui/task/ActivityReward.h"
#include "ui/task/TaskLayer.h"
#include "ui/welfare/BeginPresentLayer.h"
#include "ui/welfare/RotaryTableLayer.h"
#include "ui/welfare/SignInLayer.h"

void GameControl::loadSignInLayer() {
    SignInLayer* popup = SignInLayer::create();
    if (!popup) return;
    loadBlackConver();
    showPopup(popup);
}

void GameControl::switchToBeginPresentLayer() {
    beginHome(Bars::kBottomOnly);
    slideInScreen(BeginPresentLayer::create());
}

// The message is sent last, when the wheel is already shown. The popup is used again after
// showPopup, so whatever showPopup does must leave it alive.
void GameControl::loadRotaryTableLayer() {
    RotaryTableLayer* popup = RotaryTableLayer::create();
    if (!popup) return;
    loadBlackConver();
    showPopup(popup);
    popup->sentMessage();
}

void GameControl::switchToTaskLayer() {
    beginHome();
    showScreen(TaskLayer::create());
}

// Mission id and preview flag decide only what create builds; the cover and popup steps are the
// same for both. A null popup returns before the cover, which would otherwise stay up with nothing
// over it.
void GameControl::loadActivityReward(uint32_t missionId, bool preview) {
    ActivityReward* popup = ActivityReward::create(missionId, preview);
    if (!popup) return;
    loadBlackConver();
    showPopup(popup);
}
