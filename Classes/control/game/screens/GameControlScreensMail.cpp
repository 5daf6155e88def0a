// The mailbox.
#include "control/GameControl.h"
#include "ui/mail/EmailInforLayer.h"
#include "ui/mail/EmailLayer.h"

void GameControl::switchToEmailLayer() {
    beginHome();
    slideInScreen(EmailLayer::create());
}

// The popup is made first: when none comes back for mailId, the return leaves no cover on screen
// without a popup.
void GameControl::loadEmailInforLayer(uint32_t mailId) {
    EmailInforLayer* popup = EmailInforLayer::create(mailId);
    if (!popup) return;
    loadBlackConver();
    showPopup(popup);
}
