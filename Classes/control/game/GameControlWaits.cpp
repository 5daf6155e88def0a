// The replies that are awaited, and the overlay that keeps the player from acting meanwhile.
#include "control/GameControl.h"

#include "framework/notify/LoginNotify.h"
#include "stage/app/Director.h"
#include "stage/base/Log.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/scene/Scene.h"
#include "ui/common/DataWait.h"

namespace {

DataWait& waits() {
    return *DataWait::getDataWait();
}

void logEvent(const char* name, uint32_t code) {
    stage::log("%s:%d, %d, %d", name, static_cast<int>(code), static_cast<int>(waits().getCmdSize()),
               waits().getVisible());
}

}  // namespace

int GameControl::waitEvent(uint32_t code, bool visible) {
    awaitReply(SentRequest{.code = code}, visible);
    return 0;
}

void GameControl::awaitReply(SentRequest sent, bool visible) {
    logEvent("waitEvent", sent.code);
    sent.sender = actingScreen();
    // Without a walk or a screen named as sender, the touch that sent it reached the topmost layer that hears replies:
    // those above it that hear none, such as a tab bar's, the hall or a message box, are passed over.
    for (int i = getLayerCount() - 1; m_acting.empty() && !sent.sender && i >= 0; --i) {
        if (dynamic_cast<LoginNotify*>(getLayer(i))) sent.sender = getLayer(i);
    }
    waits().addCmd(std::move(sent), visible);
    flushOverlay();
}

// A reply answers the oldest request of its code, as the server answers in order.
int GameControl::receiveEvent(uint32_t code) {
    logEvent(__func__, code);
    const SentRequest* sent = waits().findCmd(code);
    m_answering = sent ? std::optional(*sent) : std::nullopt;
    waits().removeCmd(code);
    flushOverlay();
    return 0;
}

int GameControl::clearEvent() {
    waits().removeAllCmd();
    flushOverlay();
    return 0;
}

std::vector<SentRequest> GameControl::takeWaits() {
    std::vector<SentRequest> sent = waits().getCmdRecords();
    clearEvent();
    return sent;
}

int GameControl::flushWaitEvent() {
    const int nothingAwaited = waits().flushVisible();
    flushOverlay();
    return nothingAwaited;
}

bool GameControl::isInputBlocked() const {
    return waits().getVisible() || !m_netPromptShown.empty();
}

void GameControl::flushOverlay() {
    DataWait& overlay = waits();
    if (!overlay.getVisible()) {
        overlay.removeFromParent();
    } else if (!overlay.getParent()) {
        addOverlay(&overlay, kWaitZOrder, false);
        overlay.show();
    }
    // During the initial load the loading screen shows the progress instead.
    overlay.setVisible(m_dataLoaded);

    stage::Node* topmost = isInputBlocked() && getScene() ? getScene()->getChildren().back() : nullptr;
    stage::Director::getInstance()->getTouchDispatcher()->setModalNode(topmost);
}
