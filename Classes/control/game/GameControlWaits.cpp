// The replies that are awaited, and the overlay that keeps the player from acting meanwhile.
#include "control/GameControl.h"

#include <algorithm>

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
    waits().addCmd(sent.code, visible);
    sent.sender = actingScreen();
    // Otherwise the touch that sent it reached the topmost screen, which layers such as a tab bar's may lie above; what
    // a fetch asks for itself has no sender.
    for (int i = getLayerCount() - 1; !m_fetchSends && !sent.sender && i >= 0; --i) {
        if (dynamic_cast<LoginNotify*>(getLayer(i))) sent.sender = getLayer(i);
    }
    m_sent.push_back(std::move(sent));
    flushOverlay();
}

// A reply answers the oldest request of its code, as the server answers in order.
int GameControl::receiveEvent(uint32_t code) {
    logEvent(__func__, code);
    m_answering.reset();
    if (waits().removeCmd(code) == 0) {
        const auto oldest = std::ranges::find(m_sent, code, &SentRequest::code);
        if (oldest != m_sent.end()) {
            m_answering = std::move(*oldest);
            m_sent.erase(oldest);
        }
    }
    flushOverlay();
    return 0;
}

int GameControl::clearEvent() {
    waits().removeAllCmd();
    m_sent.clear();
    flushOverlay();
    return 0;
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
